-- The chef tastes his soup and finds that it lacks something. It lacks a chef.

local m = require "lib.motion"
local p = require "town.buildings.ship.poses"

--- Spat from the pot at frame `from`, to lie where he stood.
local function spatOut(from, height, turn)
  return function(frame)
    if frame < from then return end
    local t = math.min((frame - from) / 16, 1)
    return { show = true, x = 145 * (1 - t), y = -120 * (1 - t) - 4 * height * t * (1 - t), r = turn * t,
             s = math.min(1, 0.4 + 3 * t) }
  end
end

return {
  idle = {
    length = 84,
    play = {
      body = { { 12, r = 9 }, { 20 }, { 30, r = -3 }, { 60 } },
      arm = { { 12, r = -14, x = 12 }, { 20, r = -4 }, { 32, r = -30, x = -26, y = 20 }, { 46 }, { 56, rest = true } },
      moustache = m.sway(34, 60, { r = 9, sy = 1.2 }, 6), head = m.sway(54, 82, { r = 7 }, 14),
      eyes = { { 30 }, { 33, sy = 0.15 }, { 50 }, { 53, sy = 1 } }, toque = m.wave({ skew = 5 }, 42),
    },
  },
  death = {
    length = 96,
    play = {
      chef = p.intoThePot, coils = m.show(20, 44),
      body = { { 10 }, { 15, r = -14, ease = "back" }, { 19 }, { 22, r = 0, sx = 0.85, sy = 1.1, ease = "out" } },
      eyes = { { 9 }, { 13, s = 1.4, ease = "back" } }, mouth = { { 9 }, { 13, s = 2, y = 2 } },
      toque = m.hop(10, 22, 22), arm = m.sway(14, 44, { r = 50 }, 5),
      back = m.sway(22, 44, { r = 40 }, 4), fore = m.sway(22, 44, { r = -40 }, 4),
      whites = spatOut(60, 50, -360), hat = spatOut(62, 90, -372),
    },
  },
  rise = { frame = 86, x = 0, y = -60 },
}
