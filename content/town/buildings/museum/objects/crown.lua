-- The crown jewels.

local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 31,
  name = "Crown",
  move = { type = "float", strength = 13, sound = "GLASS RATTLE", length = 16,
           play = { crown = { m.hop(1, 17, 12), m.wave({ r = 8 }, 16) }, cushion = m.wave({ skew = 10 }, 8) } },
  powers = {
    -- The prince is under it, and wants a kiss.
    object.power {
      name = "Kiss me", level = 15, strength = 46, volume = 36, sound = "PLOP WOBBLE", strike = 11, length = 50, mood = "laugh",
      play = {
        crown = { m.hop(2, 9, 6, 2), { { 9 }, { 13, y = -50, s = 0.65, r = 8, ease = "back" }, { 42 }, { 47, rest = true } } },
        frog = m.pop(10, 46), throat = m.sway(12, 26, { s = 1.5 }, 7),
        lips = { m.pop(25, 42), m.sway(27, 42, { sx = 0.7, sy = 1.3 }, 6) },
        heart = m.spray { from = 27, to = 35, count = 6, y = -44, angle = 180, spread = 100, speed = 7, size = 1.3 },
      },
    },
    -- It puts out eight golden legs and scuttles.
    object.power {
      name = "Royal spider", level = 70, strength = 85, volume = 51, sound = "BUG SCUTTLE", strike = 14, length = 58,
      play = {
        crown = { { { 10, sy = 0.75, sx = 1.15 }, { 15, y = -14, s = 1.3, sx = 1, sy = 1, ease = "back" }, { 48 }, { 54, rest = true } },
                  m.sway(16, 48, { x = 70, r = 6 }, 22) },
        leg = m.copies(8, function(n)
          local side, pair = n % 2 * 2 - 1, (n - 1) // 2
          return { m.pop(8 + n, 52), m.at { sx = side * (1.1 - 0.15 * pair), r = side * (16 * pair - 16) }, m.wave({ r = 12 }, 5, n / 3) }
        end),
        fangs = { m.pop(13, 50), m.wave({ sx = 1.2 }, 4) },
      },
    },
  },
}
