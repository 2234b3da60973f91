-- The heads of the town, women and girls first: { skull, skin, hair, its colour, extras..., hat = { shape, felt, band } }.

local svg = require "lib.svg"

local SKINS = {
  ivory = "#fde0c8", rosy = "#f7c0a4", peach = "#f2b98a", honey = "#e3a868", olive = "#cf9a68",
  amber = "#c08048", copper = "#a96a42", chestnut = "#925a3a", cocoa = "#7d4b33",
}
local HAIRS = {
  black = "#352a48", brown = "#6b4028", auburn = "#a5432a", ginger = "#e2732c", blond = "#f0c95c", sandy = "#c09252",
  grey = "#a7a5ba", white = "#f1eef4",
}
local CHARCOAL, STRAW, NAVY = "#4c4470", "#ecc978", "#3b4f9a"

local ADULTS = {
  { "heart", "rosy", "bun", "auburn", "freckles" },
  { "round", "cocoa", "cloud", "black", "hoop" },
  { "heart", "ivory", "bob", "black", hat = { "cloche", "red", "cream" } },
  { "jowly", "peach", "bun", "white", "wrinkles", "spectacles" },
  { "heart", "amber", "plait", "black", "blossom", "pearl" },
  { "round", "ivory", "ringlets", "blond", hat = { "bonnet", "blue", "pink" } },
  { "round", "chestnut", "crop", "black", "hoop", hat = { "headwrap", "orange", "yellow" } },
  { "long", "rosy", "beehive", "grey", "pearl", "mole" },
  { "heart", "olive", "flowing", "brown", hat = { "sunhat", STRAW, "teal" } },
  { "chubby", "rosy", "ringlets", "ginger", hat = { "mobcap", "cream", "teal" } },
  { "heart", "honey", "topknot", "black", "pearl" },
  { "jowly", "copper", "bun", "grey", "wrinkles", hat = { "kerchief", "red", "cream" } },
  { "heart", "cocoa", "bob", "brown", hat = { "pillbox", "teal", "pink" } },
  { "round", "peach", "flowing", "ginger", "freckles", hat = { "tam", "leaf", "red" } },
  { "long", "copper", "locks", "black", "spectacles" },
  { "square", "honey", "plait", "sandy", hat = { "souwester", "yellow", "yellow" } },
  { "chubby", "amber", "beehive", "auburn", "hoop", "blossom" },
  { "heart", "ivory", "ponytail", "brown", hat = { "boater", STRAW, "red" } },
  { "round", "chestnut", "cloud", "white", "wrinkles", "pearl" },
  { "chubby", "olive", "bob", "blond", "mole", "blossom" },

  { "long", "chestnut", "crop", "black", hat = { "topper", CHARCOAL, "red" } },
  { "jowly", "rosy", "bald", "white", "walrus", "wrinkles" },
  { "square", "peach", "crop", "ginger", "chinstrap", hat = { "souwester", "orange", "orange" } },
  { "round", "olive", "parted", "brown", "handlebar", hat = { "boater", STRAW, "blue" } },
  { "long", "amber", "crop", "black", "beard", hat = { "turban", "teal", "brass" } },
  { "square", "ivory", "tousled", "sandy", "stubble" },
  { "jowly", "cocoa", "bald", "grey", "spectacles", "goatee" },
  { "round", "rosy", "crop", "auburn", "chops", hat = { "bowler", "wood", "cream" } },
  { "heart", "honey", "quiff", "black" },
  { "square", "copper", "curly", "black", "hoop", hat = { "sailor", "white", NAVY } },
  { "long", "ivory", "bald", "grey", "chops", "monocle", hat = { "topper", "stone", "plum" } },
  { "chubby", "peach", "crop", "brown", "stubble", hat = { "flatcap", "leaf", "leaf" } },
  { "jowly", "olive", "crop", "grey", "walrus", hat = { "fez", "red", "brass" } },
  { "square", "cocoa", "flattop", "black", "goatee" },
  { "round", "rosy", "curly", "ginger", "beard", hat = { "bobble", "blue", "cream" } },
  { "long", "honey", "parted", "black", "spectacles" },
  { "chubby", "chestnut", "crop", "white", "walrus", hat = { "postman", NAVY, "red" } },
  { "long", "peach", "bald", "white", "goatee", "wrinkles", hat = { "nightcap", "cream", "red" } },
  { "heart", "copper", "locks", "brown", hat = { "trilby", "brass", "plum" } },
  { "square", "ivory", "quiff", "blond", "handlebar" },
}

local CHILDREN = {
  { "chubby", "rosy", "pigtails", "ginger", "freckles" },
  { "round", "cocoa", "puffs", "black" },
  { "chubby", "ivory", "ringlets", "blond", hat = { "bow", "blue", "cream" } },
  { "round", "honey", "bob", "black", "blossom" },
  { "chubby", "amber", "plait", "black", hat = { "boater", STRAW, "pink" } },
  { "round", "peach", "ponytail", "brown", "spectacles" },
  { "chubby", "chestnut", "cloud", "brown", hat = { "crown", "yellow", "red" } },
  { "round", "ivory", "bob", "auburn", hat = { "tam", "red", "cream" } },
  { "chubby", "olive", "flowing", "brown", hat = { "bow", "red", "yellow" } },
  { "round", "copper", "locks", "black", "pearl" },
  { "chubby", "peach", "plait", "blond", "freckles", hat = { "kerchief", "teal", "cream" } },
  { "chubby", "honey", "pigtails", "black", hat = { "bobble", "pink", "cream" } },

  { "chubby", "rosy", "tousled", "ginger", "freckles" },
  { "round", "cocoa", "crop", "black", hat = { "sailor", "white", "blue" } },
  { "chubby", "honey", "bowl", "black" },
  { "round", "peach", "crop", "sandy", "plaster", hat = { "flatcap", "oak", "wood" } },
  { "chubby", "chestnut", "curly", "black", "spectacles" },
  { "round", "olive", "curly", "brown", hat = { "paperboat", "cream", "stone" } },
  { "chubby", "ivory", "wisp", "blond" },
  { "round", "amber", "parted", "black", hat = { "schoolcap", "red", "yellow" } },
  { "chubby", "copper", "flattop", "black", "plaster" },
  { "round", "ivory", "bowl", "auburn", hat = { "bobble", "leaf", "yellow" } },
  { "chubby", "peach", "quiff", "brown" },
  { "chubby", "amber", "crop", "brown", "freckles", hat = { "souwester", "yellow", "yellow" } },
}

-- These are tied on, and stay put in a fright.
local TIED = { turban = true, headwrap = true, kerchief = true, bonnet = true }

local SKULL = [[<path d="$d" fill="skin-dark"/><path d="$d" fill="skin" transform="translate(2 -1.5) scale(.92)"/>
  <path d="$d" fill="none" class="ink"/>]]

--- { bare, hat }: two pictures, because a fright lifts the hat.
local function draw(head)
  local colours = { skin = SKINS[head[2]], hair = HAIRS[head[4]] }
  local parts = svg.load("town/people/heads.svg", colours)
  local skull = svg.parse(svg.format(SKULL, svg.piece(parts, head[1]).attributes), colours)
  local layers = { parts.pieces[head[3] .. "-back"] or {}, skull, parts.pieces.cheeks, parts.pieces.ear, svg.piece(parts, head[3]) }
  for at = 5, #head do layers[#layers + 1] = svg.piece(parts, head[at]) end

  local hat = head.hat and svg.piece(svg.load("town/people/hats.svg", { felt = head.hat[2], band = head.hat[3] }), head.hat[1])
  if hat and TIED[head.hat[1]] then return { bare = svg.picture { layers, hat } } end
  return { bare = svg.picture(layers), hat = hat and svg.picture(hat) }
end

local function drawAll(heads)
  local drawn = {}
  for number, head in ipairs(heads) do drawn[number] = draw(head) end
  return drawn
end

return { adult = drawAll(ADULTS), child = drawAll(CHILDREN) }
