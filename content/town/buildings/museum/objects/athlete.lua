-- A marble athlete who has been about to throw for two thousand years.

local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 23,
  name = "Discus thrower",
  powers = {
    -- He throws at last. It spins out into a pizza, and comes down on him.
    object.power {
      name = "Extra topping", level = 15, strength = 48, volume = 43, sound = "ZIP FLIP", strike = 11, length = 56, mood = "laugh",
      play = {
        trunk = { { 5, r = -22 }, { 8, r = 14, ease = "in" }, { 16, r = 0 } }, man = m.wobble(29, 44, { sy = 0.8 }, 8),
        arm = { { 5, r = -60 }, { 8, r = 30, ease = "in" }, { 28 }, { 31, r = -100 }, { 48 } },
        otherArm = m.sway(30, 50, { r = 40 }, 5), head = { { 8 }, { 12, r = -34 }, { 27 }, { 30, r = 0 } },
        discus = { { 5, x = -32, y = 70, r = -50 }, { 9, x = 54, y = -50, r = 0, s = 1.4, ease = "in" }, { 10, s = 0 },
                   { 49, x = 0, y = 0 }, { 55, s = 1, ease = "back" } },
        pizza = { { { 9, show = true, s = 0.7, ease = "snap" }, { 19, s = 1.15, y = -38, ease = "out" }, { 24 },
                    { 29, y = 24, s = 1, show = false, ease = "in" } }, m.wave({ r = 9 }, 6) },
        toppings = m.wave({ x = 12 }, 4),
        drape = { { { 29, show = true, sy = 0.4, sx = 1.2, ease = "snap" }, { 34, sy = 1, sx = 1, ease = "back" }, { 49 },
                    { 54, s = 0.1, x = -54, y = 16, show = false, ease = "in" } } },
        cheese = { { 1, sy = 0.1 }, { 32 }, { 48, sy = 1.4 } }, blink = { { 38 }, { 40, sy = 0.1 }, { 42, sy = 1 } },
      },
    },
    -- One letter's difference.
    object.power {
      name = "Disco thrower", level = 50, strength = 71, volume = 69, sound = "DISCO", strike = 12, length = 66, mood = "laugh",
      play = {
        discus = { { 10, x = 54, y = -60, r = 360, s = 0.4, show = false }, { 58, r = 0, show = true, ease = "snap" },
                   { 64, rest = true } },
        ball = { m.pop(9, 60), m.wave({ r = 8 }, 12) }, flares = m.pop(10, 60), shades = m.pop(11, 60), curls = m.pop(12, 60),
        spot = m.copies(3, function(n) return { m.pop(12, 58), m.at { r = 36 * (n - 2), z = -1 }, m.wave({ r = 22 }, 24, n / 3) } end),
        man = { m.sway(12, 58, { skew = 14 }, 12), m.hop(12, 56, 6, 7) }, trunk = m.sway(12, 58, { r = 22 }, 12),
        arm = m.sway(12, 58, { r = 60 }, 12), otherArm = m.sway(12, 58, { r = -70 }, 6), head = m.sway(12, 58, { x = 6 }, 6),
        sparkle = m.spray { from = 12, to = 46, count = 14, y = -240, angle = 180, spread = 80, speed = 9 },
      },
    },
  },
}
