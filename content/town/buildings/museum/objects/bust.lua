-- The museum's founder, in marble.

local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 2,
  name = "Founder's bust",
  powers = {
    -- A century of dust goes up his nose, and off comes the wig.
    object.power {
      name = "Dusty nose", level = 0, strength = 31, volume = 31, sound = "SNEEZE", strike = 17, length = 48, mood = "gape",
      play = {
        head = { { 6, r = -10 }, { 8, r = -6 }, { 14, r = -24, sy = 1.1 }, { 17, r = 16, sy = 0.9, x = 8, ease = "in" },
                 { 22 },
                 { 34, rest = true, ease = "back" } },
        chest = { { 14, s = 1.12 }, { 17, s = 0.92 }, { 26, s = 1 } },
        wig = { { 15 }, { 18, y = -52, x = -16, r = -14, ease = "out" }, { 27, y = -70, x = -20, r = 170 },
                { 38, y = 0, x = 0, r = 360, ease = "in" }, { 39, r = 0, sy = 0.7, ease = "snap" }, { 46, sy = 1, ease = "elastic" } },
        scalp = m.show(16, 36),
        puff = m.spray { from = 15, to = 21, count = 5, x = 48, y = -152, angle = 100, spread = 20, speed = 8, life = 18,
                         size = 1.5 },
      },
    },
    -- The head splits like a walnut, and his skull bobs out on a spring.
    object.power {
      name = "Inner self", level = 45, strength = 65, volume = 49, sound = "SMASH CRACK", strike = 14, length = 58,
      play = {
        head = m.shake(2, 13, 3),
        left = { { 13 }, { 17, r = -38, x = -30, y = 8, ease = "back" }, { 48 }, { 53, rest = true, ease = "in" } },
        right = { { 13 }, { 17, r = 38, x = 30, y = 8, ease = "back" }, { 48 }, { 53, rest = true, ease = "in" } },
        face = { { 13 }, { 17, y = 120 }, { 48 }, { 53, y = 0 } },
        wig = { { { 13 }, { 18, y = -74, s = 1.15, ease = "back" }, { 44 }, { 51, rest = true } },
                m.sway(18, 44, { x = 26, r = 16 }, 13) },
        spring = { m.pop(14, 50), m.sway(18, 44, { r = 18 }, 13) },
        skull = { m.show(14, 52), { { 13, s = 0.8 }, { 18, y = -50, s = 1.35, ease = "back" }, { 44 }, { 51, y = 0, s = 0.8 } },
                  m.sway(18, 44, { x = 16, r = 12 }, 13) },
        chin = m.sway(17, 46, { y = 5 }, 4),
        shard = m.spray { from = 14, y = -170, gravity = 1, spin = 20, spread = 90 },
      },
    },
  },
}
