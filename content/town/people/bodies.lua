-- The bodies of the town, women and girls first: { build, outfit, cloth, trim, what is worn on top }.

local svg = require "lib.svg"

local NAVY, WINE, SKY, LILAC, MOSS = "#3f58ac", "#a83458", "#7fb8ea", "#b48ad6", "#8a9a45"

local ADULTS = {
  { "bell", "gown", "brass", "cream", "collar" },
  { "plump", "apron", "blue", "cream" },
  { "willow", "drape", "pink", WINE },
  { "bustle", "gown", "plum", "pink", "beads" },
  { "flounce", "spotted", "red", "cream" },
  { "tent", "reefer", "teal", "cream" },
  { "bell", "candy", "cream", "red", "bowtie" },
  { "plump", "gown", "leaf", "orange", "shawl" },
  { "willow", "blouse", "cream", "teal", "tie" },
  { "flounce", "tiers", "pink", "plum" },
  { "bell", "bodice", WINE, "leaf" },
  { "tent", "belted", "yellow", "wood", "collar" },
  { "bustle", "tiers", "teal", "brass", "stole" },
  { "plump", "spotted", LILAC, "white", "beads" },
  { "bell", "waves", SKY, NAVY, "collar" },
  { "willow", "gown", "red", "brass", "stole" },
  { "plump", "drape", "orange", "teal" },
  { "tent", "checks", MOSS, "red", "scarf" },
  { "flounce", "apron", "wood", "pink", "posy" },
  { "bustle", "blouse", "yellow", "blue", "satchel" },

  { "lean", "jacket", "teal", "cream", "bowtie" },
  { "paunch", "waistcoat", "wood", "yellow", "bowtie" },
  { "broad", "stripes", "cream", "blue" },
  { "tails", "waistcoat", "plum", "pink", "posy" },
  { "greatcoat", "reefer", NAVY, SKY },
  { "barrel", "knit", "red", "cream" },
  { "lean", "checks", "brass", "wood", "tie" },
  { "paunch", "braces", "cream", "red", "collar" },
  { "greatcoat", "belted", "yellow", "orange" },
  { "broad", "dungarees", "orange", "blue" },
  { "tails", "jacket", "red", "brass", "posy" },
  { "barrel", "apron", SKY, "white", "bowtie" },
  { "lean", "knit", "leaf", "yellow", "scarf" },
  { "broad", "frogged", WINE, "cream" },
  { "paunch", "stripes", "red", "cream" },
  { "greatcoat", "jacket", "oak", "teal", "scarf" },
  { "lean", "belted", "blue", "red", "satchel" },
  { "barrel", "checks", "leaf", "cream", "bowtie" },
  { "tails", "waistcoat", "bone", "teal", "tie" },
  { "barrel", "reefer", LILAC, "plum", "posy" },
}

local CHILDREN = {
  { "frock", "pinafore", "blue", "cream" },
  { "frill", "party", "pink", "white" },
  { "frock", "dotty", "red", "cream", "collar" },
  { "smock", "duffle", "yellow", "wood" },
  { "frock", "middy", "white", NAVY },
  { "frill", "hoops", LILAC, "cream" },
  { "smock", "star", "teal", "yellow", "collar" },
  { "frock", "party", "leaf", "yellow", "beads" },
  { "frill", "pinafore", "orange", "white" },
  { "smock", "duffle", WINE, "cream", "scarf" },
  { "frill", "dotty", "yellow", "teal" },
  { "frock", "hoops", SKY, "white", "ring" },

  { "sprout", "middy", NAVY, "white" },
  { "dumpling", "hoops", "red", "cream" },
  { "sprout", "romper", "yellow", "blue" },
  { "smock", "duffle", "blue", "brass", "scarf" },
  { "dumpling", "star", "plum", "yellow" },
  { "sprout", "duffle", "leaf", "brass", "bowtie" },
  { "dumpling", "romper", "cream", "wood" },
  { "sprout", "hoops", "white", "teal", "ring" },
  { "sprout", "duffle", "red", "brass", "collar" },
  { "dumpling", "middy", "cream", "blue" },
  { "smock", "dotty", SKY, "white" },
  { "sprout", "star", "orange", "cream" },
}

-- A child's neck is this much lower than an adult's.
local CHILD_DROP = 22

local function draw(body, drop)
  local colours = { cloth = body[3], trim = body[4] }
  local parts = svg.load("town/people/bodies.svg", colours)
  local build = svg.piece(parts, body[1]).attributes
  local function markup(template) return svg.markup(svg.parse(svg.format(template, build), colours)) end
  -- The shade is what the build leaves uncovered when it is moved towards the light.
  local shade = markup '<path d="M-60-80H60V40H-60z$d" fill-rule="evenodd" transform="translate(7 -3)" class="shade"/>'
  return svg.picture { svg = svg.format(
    '<clipPath id="build"><path d="$d"/></clipPath>$cloth<g clip-path="url(#build)">$outfit$shade</g>$outline' ..
    '<g transform="translate(0 $drop)">$top</g>', {
      d = build.d, cloth = markup '<path d="$d" fill="cloth"/>', outfit = svg.markup(svg.piece(parts, body[2])), shade = shade,
      outline = markup '<path d="$d" fill="none" class="ink"/>', drop = drop, top = body[5] and svg.markup(svg.piece(parts, body[5])) or "",
    }) }
end

local function drawAll(bodies, drop)
  local drawn = {}
  for number, body in ipairs(bodies) do drawn[number] = draw(body, drop) end
  return drawn
end

return { adult = drawAll(ADULTS, 0), child = drawAll(CHILDREN, CHILD_DROP) }
