-- The painting that closes the story. The view sinks from the ten bells to a portrait of the ten ghosts, in
-- which Qel sleeps, peeps, shouts and winks.

local boy = require "screens.common.boy"
local clip = require "lib.clip"
local flatten = require "screens.common.flatten"
local ghost = require "town.ghost.ghost"
local svg = require "lib.svg"
local ui = require "lib.ui"

local place = clip.place
local pieces = svg.load("screens/painting/painting.svg").pieces
local bell = svg.load("screens/credits/sets.svg").pieces.bell
local effects = svg.load("lib/effects.svg").pieces

-- At its last scale the painting is as wide as the view, and reaches the bottom of the tallest.
local WIDTH, HEIGHT = 956, 1152

-- Each { id, x, y, turn }, the back row first.
local SITTERS = {
  { 9, -196, 668, -8 }, { 4, -92, 640, -4 }, { 10, 10, 628, 0 }, { 3, 112, 642, 5 }, { 5, 212, 676, 9 },
  { 8, -272, 806, -10 }, { 6, -172, 816, -5 }, { 2, 172, 818, 6 }, { 7, 274, 808, 10 },
}

local bells, friends = {}, {}
for number = 1, 10 do
  local x = 59 * (number - 5.5)
  bells[number] = { place(bell, { x = x, y = 62, r = 15 * math.sin(number * 0.9 + 1), s = 0.68 - 0.014 * number }),
                    math.abs(x) > 100 and place(effects.note, { x = x, y = 150 + number * 7 % 5 * 9, r = 20 - 4 * number }) }
end
for at, sitter in ipairs(SITTERS) do
  friends[at] = place(ghost.portrait(sitter[1]), { x = sitter[2], y = sitter[3], r = sitter[4], s = 1.3 })
end

local painting = flatten({ pieces.wall, bells, pieces.sitting, friends, pieces.frame }, { -WIDTH / 2, 0, WIDTH, HEIGHT })

local function word(text, x, y, size, turn)
  return place(svg.text(text, { font = "title", size = size, align = "middle", outline = size / 16 }), { x = x, y = y, r = turn })
end

--- A face is all that changes. It is stored a quarter turn anticlockwise, from the painting's top right corner.
local function face(look, pose, caption, extras)
  look.tail = look.tail or -50
  local layers = {
    place(place(boy.pose(1, look), pose), { x = 8, y = 782, s = 0.8 }), extras,
    pieces.plaque, ui.text(caption, 0, 966, { font = "title", size = 34, colour = "ink", align = "middle" }),
  }
  return flatten(place(layers, { r = -90, y = WIDTH / 2 }), { 0, 0, HEIGHT, WIDTH })
end

local HOME = "Home at last"

return {
  file = "screens/painting/painting",
  textures = {
    painting = painting,
    face1 = face({ eyes = "shut", mood = "snore", arm = 70 }, { r = 8 }, HOME, { word("z", 76, 770, 24, 10), word("z", 96, 748, 32, 14) }),
    face2 = face({ eyes = "wink", mood = "snore", arm = 60 }, {}, HOME),
    face3 = face({ mood = "boo", arm = -20, cap = 22, tail = -22 }, { s = 1.7, y = -20, x = -10 }, HOME, word("Boo!", 216, 764, 92, 10)),
    face4 = face({ eyes = "wink", arm = -10 }, { s = 1.1, r = -5 }, "The End", {
      place(effects.sparkle, { x = 88, y = 756 }), place(effects.sparkle, { x = -84, y = 740, s = 0.7 }),
    }),
  },
}
