-- The gramophone that plays through the interval.

local cue = require "town.buildings.theatre.cue"
local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 86,
  name = "Gramophone",
  powers = {
    -- It winds itself too tight and spits records.
    object.power {
      name = "Smash hits", level = 4, strength = 34, volume = 34, sound = "DISCO", strike = 14, length = 52, mood = "laugh",
      play = {
        crank = m.spin(2, 42, 7, "linear"), cabinet = { m.sway(12, 46, { skew = 9 }, 14), m.hop(14, 42, 8, 4) },
        flare = cue.beat(11, 41, { s = 1.35, r = 10 }, 6), record = m.wave({ r = 8 }, 4),
        disc = m.spray { from = 14, to = 32, count = 4, x = -46, y = -166, angle = -60, spread = 24, speed = 12,
                         gravity = 1.1, life = 19,
                         spin = 40, floor = -26 },
        note = m.spray { from = 14, to = 36, x = -46, y = -170, angle = -20, speed = 6 },
      },
    },
    -- The horn always did look like a flower. It is the kind that eats.
    object.power {
      name = "Late bloomer", level = 38, strength = 62, volume = 37, sound = "QUICK BONE CHOMP", strike = 24, length = 62,
      play = {
        flare = { { 4 }, { 11, s = 0.3, show = false }, { 52 }, { 53, show = true }, { 60, s = 1, ease = "back" } },
        bloom = cue.enter(10, 56, { s = 0.3 }), leaves = { m.pop(6, 56), m.sway(12, 52, { r = 12 }, 9) },
        stem = { { 8 }, { 19, s = 1.3, r = 26 }, { 24, r = -34, ease = "in" }, { 33, r = 16 }, { 38, r = -26, ease = "in" },
                 { 48, r = 0 }, { 58, rest = true } },
        lipTop = { { 12 }, { 20, r = 36 }, { 22 }, { 24, r = 0 }, { 27 }, { 34, r = 36 }, { 38, r = 0, ease = "in" } },
        lipLow = { { 12 }, { 20, r = -32 }, { 22 }, { 24, r = 0 }, { 27 }, { 34, r = -32 }, { 38, r = 0, ease = "in" } },
        note = { m.pop(6, 24), m.at { x = -110, y = -90, s = 1.7 }, m.wave({ y = 8, r = 14 }, 8) },
      },
    },
  },
}
