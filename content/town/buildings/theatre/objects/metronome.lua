-- The organist's metronome.

local cue = require "town.buildings.theatre.cue"
local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 105,
  name = "Metronome",
  powers = {
    -- Its arm ends in a wagging finger.
    object.power {
      name = "Tut tut", level = 0, strength = 29, volume = 25, sound = "CLUNKY HANDLE", strike = 12, length = 48,
      mood = "sly",
      play = {
        key = cue.beat(2, 12, { sy = -1 }, 4), scold = m.pop(6, 44), case = m.sway(4, 44, { skew = 10 }, 10),
        arm = { m.sway(4, 44, { r = 30 }, 10), cue.hold(10, 38, { s = 1.1 }) },
        wag = { copies = { { m.pop(11, 24), m.at { x = 62, y = -150, r = -10 } },
                           { m.pop(17, 30), m.at { x = -50, y = -150, sx = -1, r = 10 } },
                           { m.pop(27, 40), m.at { x = 62, y = -150, r = -10 } } } },
      },
    },
    -- It puts on a hood, and the arm is a scythe.
    object.power {
      name = "Time's up", level = 90, strength = 100, volume = 80, sound = "SWORD CUT", strike = 24, length = 66,
      play = {
        cloak = { cue.enter(8, 60, { s = 0.3 }), m.sway(14, 56, { skew = 6 }, 9) },
        box = cue.hold(10, 54, { s = 0.8, y = -6 }),
        face = { { 7 }, { 13, y = -66, s = 1.3 }, { 54 }, { 60, rest = true } }, scythe = cue.enter(12, 58, { s = 0.3 }),
        case = { { 6, sy = 0.8 }, { 16, y = -26, s = 1.2, sy = 1, ease = "back" }, { 21, r = 10 }, { 25, r = -16, x = -30 },
                 { 36, r = 10, x = 0 }, { 41, r = -16, x = -30 }, { 52, r = 0 }, { 61, rest = true } },
        arm = { { 12 }, { 21, r = 60 }, { 25, r = -110, ease = "in" }, { 28 }, { 37, r = 66 },
                { 41, r = -120, ease = "in" }, { 44 }, { 54, r = 10 } },
        wisp = m.orbit { from = 14, to = 58, count = 4, y = -40, rx = 110, size = 1.4 },
      },
    },
  },
}
