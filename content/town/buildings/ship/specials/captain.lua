-- The captain puffs his pipe. Holed below the waterline by his own first command, he salutes and goes down.

local m = require "lib.motion"

return {
  idle = {
    length = 80,
    play = {
      upper = m.wave({ r = 2.5 }, 80), cap = m.wave({ x = 4.5, r = 2.5 }, 80), legs = m.wave({ skew = -2 }, 80),
      eyes = { { 50 }, { 52, sy = 0.1 }, { 55, sy = 1 } }, beard = m.sway(4, 30, { sx = 1.06 }, 9),
      pipe = m.sway(4, 30, { r = 8 }, 9),
      puff = m.spray { from = 10, to = 30, count = 3, x = -46, y = -120, angle = -10, spread = 12, speed = 1.6, life = 36,
                       size = 0.5 },
    },
  },
  death = {
    length = 104,
    play = {
      all = { { 33 }, { 35, x = 12, ease = "out" }, { 46, x = 0 } },
      eyes = { { 12 }, { 16, s = 1.35, ease = "back" }, { 48 }, { 52, s = 1 } },
      pupils = { { 37 }, { 41, y = 3 }, { 46 }, { 50, y = -2 } },
      hole = m.show(34, 104), pipe = { { 16 }, { 20, r = -40, ease = "bounce" } },
      drop = m.spray { from = 38, to = 62, count = 14, x = -10, y = -56, angle = -70, spread = 16, speed = 5, gravity = 1,
                       life = 12, aim = true },
      arm = { { 44 }, { 50, r = -160, ease = "back" }, { 62 }, { 74, y = 48, ease = "linear" },
              { 82, y = 54, s = 0.1, show = false } },
      legs = { { 52 }, { 62, sy = 0.05, show = false, ease = "linear" } },
      upper = { { 52 }, { 62, y = 32, ease = "linear" } },
      coat = { { 62 }, { 74, sy = 0.05, show = false, ease = "linear" } },
      head = { { 37 }, { 41, r = -14 }, { 46 }, { 50, r = 0 }, { 62 }, { 74, y = 48, ease = "linear" },
               { 82, y = 58, sy = 0.1, show = false, ease = "linear" } },
      cap = { { 33 }, { 37, y = -26, r = 12, ease = "out" }, { 43, rest = true, ease = "in" }, { 52 },
              { 62, y = 32, ease = "linear" },
              { 74, y = 80, ease = "linear" }, { 82, y = 126, ease = "linear" }, { 90, r = -10 }, { 98, r = 6 }, { 104, r = -4 } },
      puddle = { { 42, show = true, s = 0.1, ease = "snap" }, { 60, s = 1 } },
      bubble = m.spray { from = 78, to = 88, count = 6, y = -14, spread = 50, speed = 3, size = 0.8 },
    },
  },
  rise = { frame = 92, x = 0, y = -50 },
}
