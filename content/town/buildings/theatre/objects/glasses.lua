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
    -- Two eyes pop out on stalks to look the stalls over.
    object.power {
      name = "Closer look", level = 12, strength = 43, volume = 26, sound = "SQUEAKY STRETCH", strike = 13, length = 48, mood = "sly",
      play = {
        pair = cue.hold(13, 38, { y = -16, s = 1.1 }, { sx = 0.75, sy = 1.1 }), handle = m.sway(2, 12, { r = 25 }, 5),
        stalkLeft = { cue.enter(12, 43, { s = 0.2 }), m.sway(16, 40, { r = 26 }, 14) },
        stalkRight = { cue.enter(14, 44, { s = 0.2 }), m.sway(16, 40, { r = 30 }, 11, 0.4) },
      },
    },
    -- The lenses are the eyes of an owl, which swoops.
    object.power {
      name = "Night owl", level = 50, strength = 71, volume = 57, sound = "BIG BIRD", strike = 22, length = 62,
      play = {
        stare = m.show(6, 56), owl = cue.enter(10, 58, { s = 0.3 }), handle = m.hide(12, 54),
        wingLeft = { cue.enter(13, 56, { s = 0.2 }), m.sway(15, 54, { r = 34 }, 7) },
        wingRight = { cue.enter(13, 56, { s = 0.2 }), m.sway(15, 54, { r = -34 }, 7) },
        pair = { { 8 }, { 19, y = -80, r = 10 }, { 26, x = -90, y = 0, r = -18, s = 1.3, ease = "in" },
                 { 38, x = -50, y = -90, r = 14, s = 1.1 },
                 { 50, x = 0, y = -60, r = 0 }, { 58, rest = true } },
      },
    },
  },
}
