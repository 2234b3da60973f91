-- The conjuror's other trick. The feet were never claimed.

local cue = require "town.buildings.theatre.cue"
local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 102,
  name = "Sawing box",
  powers = {
    -- The saw gets to work, and the feet are ticklish.
    object.power {
      name = "Half price", level = 14, strength = 45, volume = 37, sound = "WOOD CREAK", strike = 9, length = 54,
      mood = "laugh",
      play = {
        saw = { cue.beat(3, 30, { y = 34, r = 6 }, 6),
                { { 3 }, { 30, y = 26 }, { 35, y = 76, r = 80, ease = "in" }, { 44 }, { 51, rest = true } } },
        feet = { m.sway(4, 46, { r = 30, sx = 1.2 }, 4), cue.hold(4, 44, { s = 1.5 }) }, headEnd = cue.hold(31, 43, { r = -22, x = -24 }),
        feetEnd = { cue.hold(31, 43, { x = 56 }), m.hop(32, 47, 26, 3) },
        chip = m.spray { from = 3, to = 28, count = 16, y = -96, speed = 8, gravity = 1.1, spin = 20, life = 20,
                         floor = -5, size = 1.5 },
      },
    },
    -- The halves gape like jaws round a runaway blade.
    object.power {
      name = "Cutting remark", level = 76, strength = 92, volume = 83, sound = "BUZZ SAW", strike = 17, length = 62,
      play = {
        saw = { { 8, y = -30 }, { 14, y = 40, s = 0.1, show = false }, { 53 }, { 54, show = true },
                { 60, s = 1, y = 0, ease = "back" } },
        headEnd = { cue.hold(16, 50, { x = -60 }), cue.beat(20, 50, { r = -22 }, 6) },
        feetEnd = { cue.hold(16, 50, { x = 60 }), cue.beat(20, 50, { r = 22 }, 6) },
        teethLeft = m.show(17, 52), teethRight = m.show(17, 52), feet = m.sway(14, 54, { r = 34 }, 3),
        blade = { m.pop(15, 55), m.spin(15, 55, 9, "linear"),
                  { { 17 }, { 25, y = -80, s = 1.2, ease = "out" }, { 32, y = 36, ease = "in" },
                    { 40, y = -70, ease = "out" }, { 47, y = 36, ease = "in" }, { 55, y = 20 }, { 62 } } },
        sparkle = m.spray { from = 30, to = 48, count = 16, y = -8, spread = 85, speed = 16, gravity = 0.8, life = 10 },
      },
    },
  },
}
