-- Supper, left on a bedside locker.

local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 49,
  name = "Strawberry jelly",
  powers = {
    -- The spoon pokes it, and the cherry opens its eye.
    object.power {
      name = "Wobble", level = 0, strength = 31, volume = 19, sound = "PLOP WOBBLE", strike = 12, length = 48,
      mood = "dizzy",
      play = {
        -- The spoon grows to a serving spoon for the poke, so that it is seen at the strike.
        spoon = { { 8, r = -24, s = 1.6 }, { 12, r = 24, ease = "in" }, { 20, r = -10 }, { 30, r = 0, s = 1 } },
        pudding = m.wobble(12, 46, { skew = 32, sy = 1.15 }, 7), face = m.wobble(12, 46, { x = 16, y = -4 }, 7),
        eye = { m.pop(9, 44), m.sway(28, 34, { sy = 0.1 }, 12) },
        gulp = { m.pop(9, 44), m.wobble(12, 46, { x = 16, y = -4 }, 7) },
        pupil = { { 18 }, { 21, x = -8 }, { 32 }, { 35, x = 8 }, { 41 } },
        quiver = { m.show(12, 40), m.wave({ sx = 1.15 }, 4) },
      },
    },
    -- It turns out of a grander mould, and the prunes come to play on it.
    object.power {
      name = "Bouncy castle", level = 25, strength = 55, volume = 43, sound = "TWANG", strike = 16, length = 54,
      mood = "laugh",
      play = {
        pudding = { { 10, sy = 0.5, sx = 1.3 }, { 14, s = 0.1 }, { 46 }, { 53, rest = true, ease = "back" } },
        -- Drawn a little narrower and left of the table's middle, clear of the ward's wall on its right.
        plate = { { 10 }, { 14, x = -8, sx = 1.6, ease = "back" }, { 46 }, { 53, rest = true, ease = "out" } },
        -- The spoon is still there, propped against the castle's keep.
        spoon = { { 10 }, { 14, x = -44, s = 1.3, ease = "back" }, { 46 }, { 53, rest = true } },
        castle = { m.pop(11, 50), m.at { x = -8, sx = 0.85 }, m.sway(16, 48, { sy = 1.12, sx = 0.95, skew = 4 }, 8) },
        face = { { 11 }, { 16, x = -8, y = -18 }, { 46 } },
        prune = m.copies(3, function(n)
          local from = 8 + 2 * n
          return { m.pop(from, from + 29), m.at { x = 34 * (n - 2) - 2, y = -84 }, m.hop(from, from + 30, 74, 2),
                   m.spin(from + 15, from + 28, n % 2 * 2 - 1) }
        end),
      },
    },
    -- It rises and eats the spoon. The last patient to ask for pudding has set inside it.
    object.power {
      name = "Just desserts", level = 65, strength = 83, volume = 66, sound = "GOOPY DROOP", strike = 20, length = 64,
      play = {
        pudding = { { 15, sy = 0.45, sx = 1.35 }, { 19 }, { 21, s = 0.1 }, { 55 }, { 63, rest = true, ease = "back" } },
        giant = { m.pop(19, 58), m.at { x = -14 }, m.sway(22, 56, { sx = 1.02, sy = 0.95 }, 9) },
        -- Boxed in by the wall on one side and the hanging cast on the other: one arm up, one reaching low.
        arm = { { copies = { m.at { r = -44 }, m.at { sx = -1, r = -30 } } }, m.sway(20, 56, { r = 8 }, 12) },
        patient = m.sway(20, 58, { r = 20, y = 4 }, 18), mouth = m.sway(36, 54, { sy = 0.4 }, 5),
        face = { { 15, y = 14 }, { 18 }, { 20, x = -14, y = -90, s = 1.05, ease = "back" }, { 53 }, { 59, rest = true } },
        plate = { { 15 }, { 20, x = -8, sx = 1.5, ease = "back" }, { 56 }, { 63, rest = true, ease = "out" } },
        -- A serving spoon's worth, at its open mouth at the strike, and then down it goes.
        spoon = { { 16 }, { 20, x = -85, y = -100, r = 130, s = 2, z = 1, ease = "out" }, { 30 }, { 36, y = -128, s = 0 },
                  { 56, x = 0, y = 0, r = 0 }, { 61, s = 1, z = 0 }, { 64 } },
        blob = m.spray { from = 55, count = 7, y = -20, spread = 80, speed = 9, gravity = 1.2, life = 8 },
      },
    },
  },
}
