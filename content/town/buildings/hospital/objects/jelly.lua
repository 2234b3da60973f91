-- Supper, left on a bedside locker.

local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 49,
  name = "Green jelly",
  powers = {
    -- The spoon pokes it, and the cherry opens its eye.
    object.power {
      name = "Wobble", level = 0, strength = 31, volume = 19, sound = "PLOP WOBBLE", strike = 12, length = 48,
      mood = "dizzy",
      play = {
        spoon = { { 8, r = -24 }, { 12, r = 44, ease = "in" }, { 20, r = -10 } },
        pudding = m.wobble(12, 46, { skew = 32, sy = 1.15 }, 7),
        eye = { m.pop(14, 44), m.sway(28, 34, { sy = 0.1 }, 12) },
        pupil = { { 18 }, { 21, x = -8 }, { 32 }, { 35, x = 8 }, { 41 } },
      },
    },
    -- The spoon digs in, and flings helpings down the ward.
    object.power {
      name = "Food fight", level = 25, strength = 55, volume = 43, sound = "TWANG", strike = 16, length = 54,
      mood = "laugh",
      play = {
        spoon = { { 7, r = 76, s = 1.3 }, { 13, r = 88 }, { 16, r = -40, ease = "in" }, { 23, r = 80 },
                  { 26, r = -40, ease = "in" }, { 33, r = 84 }, { 36, r = -40, ease = "in" } },
        pudding = { { { 15 }, { 17, sy = 0.85 }, { 25 }, { 27, sy = 0.68 }, { 35 }, { 37, sy = 0.5 }, { 44 },
                      { 53, sy = 1, ease = "elastic" } }, m.sway(8, 44, { skew = 10 }, 5) },
        blob = m.copies(3, function(n)
          return m.spray { from = 6 + 10 * n, count = 4, x = -50, y = -50, angle = -55, spread = 18, speed = 12,
                           gravity = 1.1, size = 1.6, spin = 20, life = 16, seed = n }
        end),
      },
    },
    -- It rises, grows arms and eats the spoon.
    object.power {
      name = "Just desserts", level = 65, strength = 83, volume = 66, sound = "GOOPY DROOP", strike = 20, length = 64,
      play = {
        pudding = { { { 15, sy = 0.45, sx = 1.35 }, { 19 }, { 24, sx = 1.7, sy = 1.9, ease = "back" }, { 50 },
                      { 56, sx = 1.5, sy = 0.4, ease = "in" }, { 63, rest = true, ease = "back" } },
                    m.sway(20, 52, { skew = 10 }, 9) },
        ["left-arm"] = { m.pop(20, 54), m.sway(20, 54, { r = 24 }, 9) },
        ["right-arm"] = { m.pop(20, 54), m.sway(20, 54, { r = 24 }, 9) },
        mouth = { m.pop(19, 54), m.sway(36, 52, { sy = 0.3 }, 5) }, face = { { 18 }, { 22, y = -11, s = 0.8 }, { 52 } },
        spoon = { { 22 }, { 30, x = -30, y = -110, r = 180 }, { 36, x = 34, y = -40, r = 400, s = 0.6, z = 1 },
                  { 37, s = 0 }, { 56, x = 0, y = 0, r = 360 }, { 61, s = 1, z = 0 }, { 64 } },
        blob = m.spray { from = 55, count = 7, y = -20, spread = 80, speed = 9, gravity = 1.2, life = 8 },
      },
    },
  },
}
