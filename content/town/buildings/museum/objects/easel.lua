-- A student's copy of a pear, half done.

local m = require "lib.motion"
local object = require "lib.object"

local function flung(seed)
  return m.spray { from = 2 + seed, to = 5 + seed, count = 2, x = 56, y = -150, angle = 5 + 30 * seed, spread = 20, speed = 6, gravity = 0.4,
                   spin = 10, seed = seed }
end

return object.define {
  id = 22,
  name = "Easel",
  move = { type = "slide", strength = 12, sound = "WOOD CREAK", length = 12,
           play = { leftLeg = m.wave({ r = 10 }, 12), rightLeg = m.wave({ r = -10 }, 12), beret = m.hop(1, 13, 8, 2) } },
  powers = {
    -- The brush has a fit of inspiration, and the sitter cannot keep her features still.
    object.power {
      name = "Modern art", level = 5, strength = 36, volume = 22,
      sound = "PEN SCRATCH", strike = 12, length = 54, mood = "dizzy",
      play = {
        brush = { { { 4, x = -10, y = -20, s = 1.4 }, { 14 }, { 19, x = 44, y = -10, r = 30 }, { 46 } },
                  m.sway(3, 16, { r = 70, x = 24 }, 4), m.sway(3, 16, { y = 26 }, 5) },
        red = flung(1), yellow = flung(2), blue = flung(3),
        likeness = { m.pop(11, 50), m.at { s = 0.86 }, m.sway(14, 48, { skew = 8 }, 12) },
        canvas = { { 8 }, { 11, s = 1.6, ease = "back" }, { 46 }, { 51, rest = true, ease = "in" } },
        highEye = { { 20 }, { 26, x = 26, y = 88, r = 60, ease = "back" }, { 33 }, { 39, x = 60, y = 40, r = 0, ease = "back" },
                    { 50 } },
        lips = { { 20 }, { 26, x = 22, y = -84, r = -30, ease = "back" }, { 33 }, { 39, x = -26, y = -10, r = 90, ease = "back" },
                 { 50 } },
        lowEye = { { 33 }, { 39, x = -40, y = -50, ease = "back" }, { 50 } },
        nose = { { 22 }, { 28, r = -40, ease = "back" }, { 34 }, { 40, r = 150, ease = "back" }, { 50 } },
        beret = { { 9 }, { 14, y = -38, r = -16, z = 1, ease = "back" }, { 46 } },
        -- The face goes back to the middle of the canvas, behind the likeness.
        face = { { 9 }, { 11, x = -17, y = -22 }, { 46 }, { 51, ease = "in" } },
      },
    },
    -- The pear ripens, leaves the canvas and bites back.
    object.power {
      name = "Unstill life", level = 50, strength = 88, volume = 100, sound = "STAB", strike = 15, length = 56,
      play = {
        pear = { { 12, s = 1.4 }, { 13, s = 0.1 }, { 48 }, { 54, s = 1, ease = "back" } },
        canvas = m.sway(2, 14, { sx = 1.15 }, 4),
        fruit = { m.pop(13, 51), { { 13 }, { 18, x = 46, y = 50, ease = "out" }, { 23, x = 50, y = 60, ease = "in" }, { 42, x = 90 },
                                   { 50, x = 0, y = 0 } },
                  m.hop(23, 43, 34, 2) },
        top = m.sway(17, 48, { r = -22, y = -4 }, 10),
        beret = m.hop(15, 35, 40),
      },
    },
  },
}
