-- A new cure, left on the burner.

local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 68,
  name = "Bubbling flask",
  powers = {
    -- The burner roars. It leaps off with its bottom red hot, frothing at the mouth.
    object.power {
      name = "Hot seat", level = 10, strength = 41, volume = 37, sound = "FIRE BOIL", strike = 14, length = 50,
      mood = "gape",
      play = {
        fire = { { 7, s = 1.4 }, { 10, s = 0.6 }, { 40 } },
        blaze = { m.pop(9, 42), m.sway(9, 42, { skew = 12, sy = 1.15 }, 3) }, scorch = m.show(6, 44), trail = m.show(11, 19),
        vessel = { m.shake(3, 9), { { 9, sx = 1.15, sy = 0.85 }, { 10 }, { 14, rest = true, y = -46, ease = "out" },
                                    { 22, x = -40, y = -20, r = -30 }, { 31, x = 40, r = 30 }, { 39, x = 0, y = -34, r = 0 },
                                    { 46, y = 0, ease = "bounce" } } },
        foam = { m.pop(9, 45), m.sway(14, 44, { sy = 1.12 }, 6) }, tag = m.sway(6, 48, { r = 30 }, 5),
        froth = m.spray { from = 15, to = 32, count = 14, y = -180, spread = 110, speed = 8, gravity = 1.1, life = 16 },
      },
    },
    -- It takes its own medicine, and is a strongman with a molecule to lift.
    object.power {
      name = "Strong stuff", level = 65, strength = 85, volume = 71, sound = "TUBA BLAST", strike = 20, length = 64,
      play = {
        fire = { { 6, s = 1.5 }, { 20, s = 1 } }, fizz = { { 6, s = 0 }, { 58 } }, tag = { { 6, s = 0 }, { 58 } },
        vessel = { { { 8, s = 1.1 }, { 16, y = 14, sx = 1.15 }, { 21, y = -6, sx = 1, s = 1.04, ease = "back" }, { 30 },
                     { 36, y = 14 }, { 40, y = -6, ease = "back" }, { 52 }, { 60, rest = true } }, m.shake(10, 19),
                   m.sway(41, 54, { r = 9 }, 12) },
        tripod = { { 8 }, { 16, sy = 0.65, sx = 1.4 }, { 21, sy = 1.15, sx = 1.1, ease = "back" }, { 30 },
                   { 36, sy = 0.65, sx = 1.4 }, { 40, sy = 1.15, sx = 1.1, ease = "back" }, { 52 }, { 60, rest = true } },
        collar = { { 8 }, { 16, y = 14 }, { 21, y = -6, ease = "back" }, { 30 }, { 36, y = 14 }, { 40, y = -6, ease = "back" },
                   { 52 }, { 60, y = 0 } },
        lift = { m.pop(9, 58), { { 1, sy = 0.5 }, { 16 }, { 21, sy = 0.8, ease = "back" }, { 30 }, { 36, sy = 0.5 },
                                 { 40, sy = 0.8, ease = "back" }, { 58 } } },
        barbell = m.wobble(20, 54, { r = 4 }, 7), leotard = m.pop(6, 59), moustache = { m.pop(7, 59), m.at { y = 4 } },
        drop = m.spray { from = 20, to = 42, count = 8, y = -120, spread = 90, gravity = 0.9, aim = true, size = 0.8 },
      },
    },
  },
}
