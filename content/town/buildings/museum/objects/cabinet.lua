-- The files on everything that the museum has lost.

local m = require "lib.motion"
local object = require "lib.object"

local function slamming(side, start)
  return { { start }, { start + 3, x = 58 * side, ease = "back" }, { start + 8 }, { start + 11, x = 0, ease = "in" },
           { start + 15, x = -58 * side, ease = "back" }, { start + 22 }, { start + 25, x = 0, ease = "in" } }
end

return object.define {
  id = 35,
  name = "Filing cabinet",
  powers = {
    object.power {
      name = "Paperwork", level = 10, strength = 30, volume = 16, sound = "DRAWERS OPEN SLAM", strike = 8, length = 50, mood = "laugh",
      play = {
        top = slamming(1, 6), middle = slamming(-1, 10), bottom = slamming(1, 14),
        case = m.sway(6, 42, { skew = 5 }, 12), lid = m.hop(8, 40, 12, 4),
        paper = m.spray { from = 9, to = 30, count = 18, y = -110, spread = 100, speed = 10, gravity = 0.6, spin = 18, life = 19 },
      },
    },
    -- A detective was filed with his case, and is still on it.
    object.power {
      name = "Cold case", level = 35, strength = 56, volume = 14, sound = "STRING MUSIC", strike = 14, length = 70, mood = "gape",
      play = {
        case = { m.shake(2, 12), m.squash(14, 0.12) },
        lid = { { 11 }, { 15, r = -125, ease = "back" }, { 61 }, { 66, r = 0, ease = "bounce" } },
        detective = { { 13, show = true, y = 60, s = 0.5, ease = "snap" }, { 18, y = 0, s = 1.1, ease = "back" }, { 22, r = 16 }, { 30 },
                      { 31, sx = -1, r = -16, ease = "snap" }, { 40 }, { 41, sx = 1, r = 0, ease = "snap" }, { 58 },
                      { 63, y = 60, s = 0.5, show = false, ease = "in" } },
        arm = { m.sway(18, 42, { r = 18 }, 10), { { 41 }, { 45, s = 1.35, r = 20, ease = "back" }, { 56 } } },
        pupil = m.sway(18, 42, { x = 5 }, 8), hat = m.hop(42, 52, 18), aha = m.pop(43, 60),
        footprint = m.copies(5, function(n) return { m.pop(14 + 3 * n, 50), m.at { x = 34 + 30 * n, y = -8 - n % 2 * 12 } } end),
        paper = m.spray { from = 14, count = 6, y = -150, speed = 8, gravity = 0.7, spin = 18 },
      },
    },
  },
}
