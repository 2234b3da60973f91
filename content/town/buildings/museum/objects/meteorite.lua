-- A stone from the sky, with its owner still inside.

local m = require "lib.motion"
local object = require "lib.object"

-- Up for the run-up, down along the floor and home.
local COURSE = { { 4 }, { 16, x = 30, y = -110, s = 1.3 }, { 26, x = -140, y = 32, ease = "in" }, { 34, x = -300, ease = "out" },
                 { 46, x = -200, y = -100 }, { 52 }, { 62, rest = true } }

return object.define {
  id = 29,
  name = "Meteorite",
  move = { type = "float", strength = 15, sound = "UFO FLYING", length = 12,
           play = { rock = m.wave({ r = 8 }, 12),
                    sparkle = m.orbit { from = 1, to = 12, count = 4, y = -36, rx = 58, period = 12 } } },
  powers = {
    -- He throws its lid open to complain about the noise.
    object.power {
      name = "Keep it down", level = 10, strength = 43, volume = 40, sound = "8 BIT BLEEPS", strike = 12, length = 50,
      mood = "gape",
      play = {
        whole = m.hide(2, 47), top = { m.hop(2, 9, 6, 2), { { 9 }, { 13, r = -115, ease = "back" }, { 42 }, { 46, r = 0, ease = "bounce" } } },
        alien = { m.pop(11, 43), m.at { s = 1.3 }, m.sway(14, 40, { skew = 10 }, 9) },
        eyes = m.wave({ r = 14 }, 9, 0.3), fist = m.wave({ r = 24 }, 4), rant = m.wave({ sy = 0.5 }, 4),
        bolt = m.spray { from = 14, to = 32, count = 6, x = 20, y = -90, angle = 20, spread = 70, life = 12, size = 0.8 },
      },
    },
    -- It catches fire, takes a run-up and does what it did last time, to a set of skittles.
    object.power {
      name = "Extinction", level = 65, strength = 83, volume = 68,
      sound = "SMASH CRACK", strike = 26, length = 66, rays = false,
      play = {
        rock = { COURSE, m.spin(16, 34, -3, "linear"), m.shake(4, 16, 3) }, face = COURSE,
        blaze = { m.pop(8, 44), COURSE, m.wave({ sx = 1.12 }, 3), { { 16, r = -50 }, { 26, r = -6 }, { 34, r = 20 }, { 44 } } },
        skittle = m.copies(4, function(n)
          local x, fling = -110 - 44 * n, 80 - 44 * n
          return { m.pop(2 + n, 60), m.at { x = x, y = 64 }, m.shake(14, 25),
                   { { 24 + n }, { 33 + n, x = fling * 0.7, y = -130 - n % 2 * 60, r = -300, ease = "out" },
                     { 46 + n, x = fling, y = 22, r = -630, ease = "bounce" }, { 62 } } }
        end),
        star = m.spray { from = 26, count = 8, x = -170, y = 20, spread = 100, speed = 11, life = 11, spin = 20 },
      },
    },
  },
}
