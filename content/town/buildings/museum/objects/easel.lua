-- A student's copy of a pear, half done.

local m = require "lib.motion"
local object = require "lib.object"

local function flung(seed)
  return m.spray { from = 10 + seed, to = 30 + seed, count = 6, y = -120, spread = 125, speed = 9, gravity = 0.5, spin = 10, size = 1.2, seed = seed }
end

return object.define {
  id = 22,
  name = "Easel",
  move = { type = "slide", strength = 12, sound = "WOOD CREAK", length = 12,
           play = { leftLeg = m.wave({ r = 10 }, 12), rightLeg = m.wave({ r = -10 }, 12), beret = m.hop(1, 13, 8, 2) } },
  powers = {
    -- The brush has a fit of inspiration.
    object.power {
      name = "Modern art", level = 5, strength = 36, volume = 22, sound = "PEN SCRATCH", strike = 10, length = 50, mood = "dizzy",
      play = {
        brush = { { { 7, x = -10, y = -20, s = 1.4 }, { 38 } }, m.sway(8, 38, { r = 70, x = 24 }, 5), m.sway(8, 38, { y = 26 }, 7) },
        red = flung(1), yellow = flung(2), blue = flung(3),
        canvas = m.sway(10, 40, { skew = 10 }, 5), beret = { m.hop(10, 40, 26, 2), m.spin(10, 40, 2) },
      },
    },
    object.power {
      name = "Unstill life", level = 50, strength = 88, volume = 100, sound = "STAB", strike = 15, length = 56,
      play = {
        pear = { { 14, s = 1.4 }, { 15, s = 0.1 }, { 48 }, { 54, s = 1, ease = "back" } },
        canvas = m.sway(2, 16, { sx = 1.15 }, 4),
        fruit = { m.pop(15, 51), { { 15 }, { 23, x = 50, y = 60, ease = "in" }, { 42, x = 90 }, { 50, x = 0, y = 0 } },
                  m.hop(23, 43, 34, 2) },
        top = m.sway(17, 48, { r = -22, y = -4 }, 10),
        beret = m.hop(15, 35, 40),
      },
    },
  },
}
