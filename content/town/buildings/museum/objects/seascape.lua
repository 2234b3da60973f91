-- A calm day at sea, in oils.

local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 21,
  name = "Seascape",
  powers = {
    -- The frame tips, and the sea runs out with the boat on it.
    object.power {
      name = "Watercolour", level = 10, strength = 45, volume = 39, sound = "WATER SHOOT", strike = 11, length = 54,
      mood = "gape",
      play = {
        all = { { 4, r = -6 }, { 9, r = 10, ease = "back" }, { 42 } },
        sea = { { 9 }, { 32, sy = 0.1 }, { 40 }, { 48, sy = 1, ease = "back" } },
        pour = { { { 8, show = true, sy = 0.1, ease = "snap" }, { 11, sy = 1, ease = "out" }, { 32 },
                   { 36, sx = 0.1, show = false } },
                 m.at { r = -8 }, m.wave({ sx = 1.08 }, 4) },
        puddle = { m.pop(10, 46), m.at { r = -10, x = 12, y = -16 } },
        boat = { { 9 }, { 17, x = 82, y = 10, r = 30, z = 1, ease = "in" },
                 { 26, x = 100, y = 136, r = -10, s = 1.3, ease = "in" }, { 38, x = 130 },
                 { 48, rest = true } },
        drop = m.spray { from = 12, to = 32, count = 12, x = 66, y = 116, gravity = 1.2, life = 11, aim = true },
      },
    },
    -- The boat gets a bite, and then another.
    object.power {
      name = "Deep end", level = 55, strength = 82, volume = 67, sound = "MERMAID SPLASH", strike = 20, length = 60,
      play = {
        gloom = m.show(4, 54),
        rod = { m.pop(2, 19), m.sway(7, 19, { r = 16 }, 4) },
        shark = { m.pop(19, 52), { { 19, y = 40 }, { 24, s = 1.2, y = 44 }, { 44 } }, m.sway(24, 48, { r = 14 }, 12) },
        jaws = m.sway(26, 48, { sy = 0.55 }, 6),
        boat = { { 7 }, { 12, r = 14 }, { 14, r = 2 }, { 19, r = 24 },
                 { 25, x = -60, y = -90, r = -200, z = 1, ease = "out" },
                 { 33, x = 10, y = -20, r = -360, s = 0.3, show = false, ease = "in" },
                 { 52, x = 0, y = 10, r = 0, z = 0, show = true, ease = "snap" }, { 57, rest = true, ease = "back" } },
        drop = m.spray { from = 21, count = 14, y = -20, spread = 85, speed = 12, gravity = 1.2, life = 20, aim = true },
      },
    },
  },
}
