-- The nurse shakes down a thermometer and frowns at it. The bandage winder wraps her from the feet up, then
-- reels the bandage in again, and there is only her uniform left.

local m = require "lib.motion"

return {
  idle = {
    length = 80,
    play = {
      arm = { m.sway(4, 28, { r = 20 }, 5), { { 4, r = -14 }, { 26 }, { 30, r = 0 } }, { { 30 }, { 38, r = 6 }, { 66 } } },
      head = { { 32 }, { 40, r = -9, x = -3 }, { 64 } },
      lids = { m.show(14, 16), m.show(42, 62) },
      trunk = m.wave({ sy = 1.015 }, 40), cap = { { 32 }, { 40, r = -9, x = -12, y = 1 }, { 64 } },
      shoe = m.sway(42, 70, { r = 14 }, 7),
    },
  },
  death = {
    length = 92,
    play = {
      her = { m.hop(8, 15, 16), m.sway(14, 30, { sx = 0.85, r = 4 }, 4), m.hide(30, 92) },
      arm = { { 8 }, { 12, r = -40 }, { 22 }, { 24, s = 0 }, { 92 } },
      ["watch-arm"] = { { 8 }, { 12, r = -150 }, { 22 }, { 24, s = 0 }, { 92 } },
      smile = m.hide(8, 92), gasp = m.show(8, 92),
      shins = { m.pop(14, 66) }, waist = { m.pop(21, 61) }, hood = { m.pop(28, 56) },
      wraps = { m.hop(34, 48, 18, 2), m.sway(34, 48, { r = 9 }, 14), m.sway(48, 66, { sx = 0.8, skew = 8 }, 4) },
      cap = { { { 8 }, { 13, y = -26, ease = "out" }, { 30, y = -6 }, { 34 }, { 37, y = -30 }, { 41, y = -6 },
                { 44, y = -30 }, { 48, y = -6 }, { 56, y = -40, r = 200 }, { 64, y = -30, r = 360 },
                { 76, y = 130, r = 372, ease = "bounce" }, { 92 } }, m.sway(34, 48, { x = 26, r = 9 }, 14) },
      heap = { { 60, show = true, sy = 1.8, sx = 0.6 }, { 68, sy = 1, sx = 1, ease = "bounce" } },
      puff = m.spray { from = 62, count = 6, y = -20, spread = 100, speed = 5 },
      wisp = m.spray { from = 72, to = 78, count = 4, y = -30, spread = 40, speed = 4, life = 12 },
    },
  },
  rise = { frame = 80, x = 0, y = -70 },
}
