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
    -- The drawers slam in turn, and the files get out.
    object.power {
      name = "Paperwork", level = 10, strength = 41, volume = 41, sound = "DRAWERS OPEN SLAM", strike = 8, length = 50,
      mood = "laugh",
      play = {
        top = slamming(1, 4), middle = slamming(-1, 8), bottom = slamming(1, 12),
        case = m.sway(4, 42, { skew = 5 }, 12), lid = m.hop(6, 40, 12, 4),
        paper = m.spray { from = 4, to = 30, count = 18, y = -118, spread = 100, speed = 11, gravity = 0.6, spin = 18,
                          life = 19, size = 1.3 },
      },
    },
    -- A detective was filed on ice with his case. He thaws, follows the footprints, and finds who is haunting the cabinet.
    object.power {
      name = "Cold case", level = 35, strength = 63, volume = 52,
      sound = "STRING MUSIC", strike = 24, length = 90, mood = "gape",
      play = {
        case = { m.shake(2, 7), m.shake(58, 74, 2), m.wobble(85, 90, { sy = 0.9 }, 4) },
        door = { { 4 }, { 9, sx = -0.7, ease = "back" }, { 24 }, { 29, sx = 1, ease = "in" }, { 75 }, { 79, sx = -0.7 }, { 84 },
                 { 87, sx = 1, ease = "in" } },
        lid = m.hop(58, 66, 16), streetLamp = m.pop(24, 82),
        detective = { { 6, show = true, s = 0.5, x = -10, y = -10, ease = "snap" }, { 14, s = 1, x = 100, y = 0, ease = "out" },
                      { 23 }, { 26, y = -22, s = 1.1, ease = "out" }, { 30, y = 0, ease = "in" },
                      { 46, x = 190, ease = "linear" },
                      { 47, sx = -1, ease = "snap" }, { 55, x = 170 }, { 58, x = 186 }, { 76 }, { 80, x = 80, y = -40, r = -40 },
                      { 85, x = 10, y = -20, r = 0, s = 0.45, show = false, ease = "linear" } },
        ice = { m.show(6, 23), m.shake(16, 23, 3) }, crack = m.show(18, 23),
        coat = { { 28 }, { 33, r = 40 }, { 50 }, { 57, r = -8, ease = "back" }, { 76 } },
        arm = { { { 28 }, { 33, r = 22 }, { 50 }, { 57, r = 30, ease = "back" }, { 76 } }, m.sway(33, 52, { r = 8 }, 8) },
        leg = m.sway(30, 56, { r = 34 }, 8), farLeg = m.sway(30, 56, { r = -34 }, 8),
        glass = { { 55 }, { 59, s = 1.45, ease = "back" }, { 74 }, { 78, s = 1 } }, eye = m.pop(55, 78),
        hat = { m.hop(24, 32, 24), m.hop(57, 67, 26) },
        jaw = { m.sway(24, 34, { y = 4 }, 3), { { 56 }, { 59, r = 24 }, { 74 } } },
        aha = { m.pop(58, 78), m.at { x = 84, y = 16 } },
        footprint = m.copies(6, function(n) return { m.pop(24 + 3 * n, 60), m.at { x = 120 + 28 * n, y = -6 - n % 2 * 11 } } end),
        shard = m.spray { from = 24, count = 16, x = 120, y = -110, spread = 170, speed = 12, gravity = 1.1, spin = 24, size = 2,
                          floor = -8 },
        puff = m.spray { from = 6, to = 12, count = 6, x = 20, y = -16, angle = 90, spread = 14, speed = 8, life = 10 },
      },
    },
  },
}
