-- The pharaoh admires himself until the obelisk lies down on him (objects/obelisk.lua). He gets up as flat as
-- any wall painting, and rolls himself up.

local m = require "lib.motion"

return {
  idle = {
    length = 80,
    play = {
      head = { { 12, r = 8 }, { 26 }, { 36, r = -10 }, { 56 } },
      backArm = { { 12, r = 14 }, { 26 }, { 36, r = 4 }, { 56 } },
      arm = { { 30 }, { 38, r = 120, z = 1 }, { 42, r = 105 }, { 46, r = 120 }, { 50, r = 105 }, { 60, r = 0, z = 0 } },
      beard = m.sway(12, 30, { r = 14 }, 6),
      man = m.wave({ sy = 1.015 }, 40),
    },
  },
  death = {
    length = 104,
    play = {
      man = { { 22 }, { 26, sy = 0.06, sx = 1.5, ease = "in" }, { 57 }, { 58, show = false } },
      head = { { 12 }, { 16, sx = -1, ease = "snap" }, { 20, r = 16 } },
      smile = m.hide(16, 104), gasp = m.show(16, 57), pupils = { { 15 }, { 18, y = -2 } },
      arm = { { 16 }, { 20, r = 140 } }, backArm = { { 16 }, { 20, r = -40 } },
      papyrus = { { { 58, show = true, sy = 0.06, ease = "snap" }, { 64, sy = 1, ease = "back" }, { 82 },
                  { 88, sy = 0.1, show = false, ease = "in" } },
                  m.sway(62, 84, { skew = 10 }, 11) },
      scroll = { m.show(88, 104), m.hop(88, 95, 12) },
      wisp = m.spray { from = 88, count = 5, y = -20, speed = 4, life = 12 },
    },
  },
  rise = { frame = 95, x = 0, y = -70 },
}
