-- A raspberry jelly on the bar.

local cue = require "town.buildings.theatre.cue"
local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 84,
  name = "Jelly",
  powers = {
    -- A spoon comes for it, and it dodges.
    object.power {
      name = "Collywobbles", level = 0, strength = 28, volume = 17, sound = "PLOP WOBBLE", strike = 13, length = 48, mood = "gape",
      play = {
        spoon = { m.pop(2, 40), { { 9, x = 20, y = -16 }, { 13, x = -36, y = 20, ease = "in" }, { 20, x = 10, y = -20 },
                                  { 25, x = -44, y = 6, ease = "in" },
                                  { 40, x = 30, y = -30 } } },
        jelly = { { { 10 }, { 13, skew = 38, sy = 1.15 }, { 20, rest = true }, { 24, sy = 0.4, sx = 1.4 }, { 28 },
                    { 44, rest = true, ease = "elastic" } },
                  m.wobble(28, 47, { skew = 24 }, 5) },
        cherry = m.hop(28, 42, 70),
      },
    },
    -- It faints, and runs over the edge of the bar.
    object.power {
      name = "Meltdown", level = 20, strength = 54, volume = 32, sound = "GOOPY DROOP", strike = 14, length = 56, mood = "dizzy",
      play = {
        jelly = { { 9, sy = 1.3, sx = 0.85, skew = -10 }, { 22, sy = 0.35, sx = 1.25, skew = 0 }, { 42 },
                  { 54, rest = true, ease = "elastic" } },
        ooze = { { 13, show = true, ease = "snap" }, { 30, morph = 1 }, { 38 },
                 { 45, morph = 0, show = false, ease = "in" } },
        face = cue.hold(18, 40, { sy = 2.2 }),
        blob = m.spray { from = 22, to = 32, count = 5, y = 30, angle = 180, spread = 70, speed = 5, gravity = 1,
                         floor = 78 },
      },
    },
    -- It swells up and eats the spoon.
    object.power {
      name = "Just desserts", level = 60, strength = 94, volume = 100, sound = "SQUISHY TENTACLE", strike = 17, length = 62,
      play = {
        jelly = { cue.hold(17, 48, { s = 1.7, sy = 1.1 }, { sy = 0.5, sx = 1.3 }), m.sway(19, 54, { skew = 13 }, 10) },
        arms = { cue.enter(16, 54, { s = 0.4 }), m.sway(20, 50, { r = 14 }, 10) },
        face = cue.hold(17, 48, { y = -10, s = 0.85 }),
        slurp = { cue.enter(16, 52, { sy = 0.1 }), cue.beat(34, 48, { sy = 0.2 }, 6) },
        spoon = { m.pop(4, 36), m.shake(18, 27, 3),
                  { { 16 }, { 19, x = 50 }, { 27 }, { 35, x = -70, y = 44, r = 300, ease = "in" }, { 62 } } },
        blob = m.spray { from = 17, count = 10, y = -110, spread = 100, speed = 13, gravity = 1, life = 18, spin = 12,
                         floor = 78 },
      },
    },
  },
}
