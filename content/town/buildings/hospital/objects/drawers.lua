-- Four cold drawers. Their guests sleep lightly.

local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 69,
  name = "Cold drawers",
  powers = {
    -- The doors bang in turn, breathing frost, and a guest's feet look out of the first.
    object.power {
      name = "Knock knock", level = 0, strength = 36, volume = 36, sound = "DRAWERS OPEN SLAM", strike = 8, length = 46,
      mood = "gape",
      play = {
        first = { { 3 }, { 7, sx = -0.9, ease = "out" }, { 11 }, { 14, sx = 1, ease = "in" }, { 31 }, { 35, sx = -0.9 },
                  { 40, sx = 1, ease = "in" } },
        feet = { m.pop(4, 13), m.at { x = -33, y = -95, s = 0.85 } },
        second = { { 13 }, { 17, sx = -0.9 }, { 20, sx = 1, ease = "in" }, { 31 }, { 35, sx = -0.9 },
                   { 40, sx = 1, ease = "in" } },
        third = { { 19 }, { 23, sx = -0.9 }, { 26, sx = 1, ease = "in" }, { 31 }, { 35, sx = -0.9 },
                  { 40, sx = 1, ease = "in" } },
        fourth = { { 24 }, { 28, sx = -0.9 }, { 31, sx = 1, ease = "in" }, { 35, sx = -0.9 },
                   { 40, sx = 1, ease = "in" } },
        all = m.sway(2, 44, { skew = 3 }, 6),
        puff = m.spray { from = 10, to = 34, count = 10, y = -70, spread = 140, speed = 7, life = 11, size = 1.2 },
      },
    },
    -- Four pairs of feet come out and keep time.
    object.power {
      name = "Chorus line", level = 25, strength = 58, volume = 49, sound = "PIANO SCALE", strike = 14, length = 58,
      mood = "laugh",
      play = {
        first = { { 8 }, { 12, sx = -0.7 }, { 51 }, { 55, sx = 1 } },
        second = { { 8 }, { 12, sx = -0.7 }, { 51 }, { 55, sx = 1 } },
        third = { { 8 }, { 12, sx = -0.7 }, { 51 }, { 55, sx = 1 } },
        fourth = { { 8 }, { 12, sx = -0.7 }, { 51 }, { 55, sx = 1 } },
        feet = m.copies(4, function(n)
          return { m.pop(7 + n, 52), m.at { x = n % 2 * -66 + 33, y = n > 2 and -43 or -95, s = 0.85 },
                   m.sway(14, 50, { r = n > 2 and 26 or -26, s = 1.15 }, 10) }
        end),
        all = m.shake(2, 9),
        note = m.spray { from = 11, to = 42, count = 7, y = -170, spread = 70, speed = 4, spin = 3, size = 1.3 },
      },
    },
    -- It freezes over into a giant with icicles for teeth.
    object.power {
      name = "Cold snap", level = 90, strength = 100, volume = 86, sound = "SMASH CRACK", strike = 20, length = 66,
      play = {
        all = { m.shake(2, 18), { { 15, sy = 0.88, sx = 1.08 }, { 21, sy = 1.22, sx = 1.22, ease = "back" },
                                  { 32, r = -8 }, { 44, r = 8 }, { 54, r = 0 }, { 61, rest = true } } },
        first = { { 12 }, { 16, sx = -0.3 }, { 56 }, { 60, sx = 1 } },
        second = { { 12 }, { 16, sx = -0.3 }, { 56 }, { 60, sx = 1 } },
        third = { { 16 }, { 20, sx = -0.3 }, { 56 }, { 60, sx = 1 } },
        fourth = { { 16 }, { 20, sx = -0.3 }, { 56 }, { 60, sx = 1 } },
        eyes = m.show(14, 58), icicles = { m.show(18, 58), m.sway(22, 54, { sy = 0.75 }, 6) }, peaks = m.pop(17, 60),
        ["left-arm"] = { m.pop(19, 58), m.sway(20, 56, { r = 24 }, 12) },
        ["right-arm"] = { m.pop(19, 58), m.sway(20, 56, { r = 24 }, 12) },
        flake = m.spray { from = 21, to = 48, count = 22, y = -60, spread = 120, speed = 12, spin = 12, life = 16 },
      },
    },
  },
}
