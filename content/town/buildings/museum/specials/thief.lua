-- The thief listens to the safe, which swallows him and spits out his clothes (objects/safe.lua).

local m = require "lib.motion"

-- The safe's mouth, from where he stands.
local MOUTH = -115

local function spatOut(from, height)
  return { { from, show = true, x = MOUTH, y = -60, s = 0.5, ease = "snap" },
           { from + 7, x = MOUTH / 2, y = -height, s = 1, r = 200, ease = "linear" },
           { from + 18, x = 0, y = 0, r = 360, ease = "bounce" } }
end

return {
  idle = {
    length = 84,
    play = {
      trunk = { { 10, r = -7 }, { 40 }, { 46, r = 3 }, { 70 } },
      arm = { { 8, r = 14 }, { 16 }, { 20, r = -8 }, { 28 }, { 32, r = 8 }, { 70 } },
      head = { { 10, r = -10 }, { 42 }, { 46, r = 0, sx = -1, ease = "snap" }, { 64 }, { 65, sx = 1, ease = "snap" } },
      pupils = m.sway(46, 64, { x = 3 }, 9),
      backLeg = m.sway(8, 40, { r = -8 }, 8),
    },
  },
  death = {
    length = 92,
    play = {
      man = { { 8 }, { 12, y = -16, r = 12, ease = "out" }, { 18 },
              { 24, x = MOUTH, y = -4, r = -90, s = 0.45, show = false, ease = "in" } },
      smirk = m.hide(9, 92), yell = m.show(9, 24), cap = { { 8 }, { 12, y = -18, r = 14 } },
      arm = m.sway(9, 24, { r = 50 }, 4), leg = m.sway(11, 24, { r = 40 }, 4), backLeg = m.sway(11, 24, { r = -40 }, 4),
      jersey = spatOut(52, 110), lostCap = spatOut(55, 130),
      sack = { { 68 }, { 76, sy = 0.8, skew = -14, ease = "bounce" } },
      wisp = m.spray { from = 72, to = 78, count = 5, y = -30, speed = 4, life = 12 },
    },
  },
  rise = { frame = 82, x = -4, y = -70 },
}
