-- Opera glasses, left on the ledge of a box.

local cue = require "town.buildings.theatre.cue"
local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 78,
  name = "Opera glasses",
  body = { -49, -74, 98, 74 },
  move = {
    type = "float", strength = 10, sound = "UFO FLYING", length = 16,
    play = { handle = m.wave({ r = 30 }, 8), pair = m.wave({ r = 6 }, 16), stare = m.show(1, 16) },
  },
  powers = {
    -- A bag of sweets rustles during the quiet bit, and is looked at.
    object.power {
      name = "Withering look", level = 12, strength = 43, volume = 26, sound = "ELECTRIC FIZZLE", strike = 18, length = 54,
      play = {
        sweets = { m.pop(2, 31), m.sway(2, 30, { r = 10, sy = 1.1 }, 4) }, ash = m.pop(28, 52),
        pair = { { 8 }, { 14, r = 16, sx = 0.8, y = -14 }, { 18, rest = true, ease = "in" } },
        handle = m.sway(6, 18, { r = 25 }, 5),
        glare = { m.show(18, 33), m.shake(18, 33, 1.5) },
        flame = m.spray { from = 20, to = 30, count = 9, x = -140, y = 110, speed = 6, life = 10, size = 2 },
        puff = m.spray { from = 32, to = 40, count = 3, x = -140, y = 90, spread = 14, speed = 4, life = 12, size = 0.8 },
      },
    },
    -- The lenses are the eyes of an owl, which swoops down over the stalls, under the chandelier.
    object.power {
      name = "Night owl", level = 50, strength = 71, volume = 57, sound = "BIG BIRD", strike = 22, length = 62,
      play = {
        stare = m.show(6, 56), owl = cue.enter(10, 58, { s = 0.3 }), handle = cue.hold(12, 54, { r = 150, x = -8, y = 24 }),
        wingLeft = { cue.enter(13, 56, { s = 0.2 }), m.sway(15, 54, { r = 34 }, 7) },
        wingRight = { cue.enter(13, 56, { s = 0.2 }), m.sway(15, 54, { r = -34 }, 7) },
        pair = { { 8 }, { 15, y = -40, r = 10 }, { 22, x = -24, y = 30, r = -8, s = 0.85, ease = "in" },
                 { 31, x = -44, y = 60, r = 8 }, { 41, x = -22, y = 44, r = -6 },
                 { 50, x = 0, y = 16, r = 0, s = 0.9 }, { 58, rest = true } },
      },
    },
  },
}
