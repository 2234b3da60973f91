-- The diver admires a starfish, until the pump gives him more air than his suit has room for.

local m = require "lib.motion"

local STROKES, BURST = { 12, 22, 32, 42 }, 50

--- Keys that spring to `poseAt(share)` at each stroke of the pump, and then `...`.
local function swelling(poseAt, ...)
  local keys = {}
  for number, frame in ipairs(STROKES) do
    local key = poseAt(number / #STROKES)
    key[1], key.ease = frame + 4, "back"
    keys[2 * number - 1], keys[2 * number] = { frame }, key
  end
  return table.move({ ... }, 1, select("#", ...), #keys + 1, keys)
end

return {
  idle = {
    length = 72,
    play = {
      suit = m.wave({ sx = 1.05 }, 36), helmet = { m.wave({ y = 1.5 }, 36), { { 20, r = 9 }, { 50 } } },
      near = { { 20, r = -22 }, { 50 } }, starfish = m.sway(20, 54, { r = 24 }, 8), eyes = { { 58 }, { 60, sy = 0.1 }, { 63, sy = 1 } },
      bubble = m.spray { from = 4, to = 40, count = 4, y = -166, spread = 20, speed = 1.6, life = 28, size = 0.7 },
    },
  },
  death = {
    length = 96,
    play = {
      gulp = m.copies(#STROKES, function(number) return m.throw(STROKES[number] - 6, STROKES[number], { x = 70, y = -46, height = -16 }) end),
      diver = { swelling(function(share) return { y = -26 * share * share } end), m.shake(40, BURST, 3), m.hide(BURST, 96) },
      blimp = { m.show(STROKES[1], BURST), m.at { s = 0.45 }, swelling(function(share) return { s = 1 + 1.2 * share } end) },
      near = swelling(function(share) return { x = 46 * share, y = -44 * share, r = -30 * share } end),
      far = swelling(function(share) return { x = -46 * share, y = -44 * share, r = 100 * share } end),
      boots = m.sway(26, BURST, { r = 14 }, 5), eyes = { { 12 }, { 44, s = 1.35 } }, wearer = m.hide(BURST, 96),
      helmet = swelling(function(share) return { y = -72 * share - 20 * share * share } end,
        { BURST }, { 56, y = -116, r = 140, ease = "out" }, { 78, y = 78, r = 372, ease = "bounce" }),
      hose = { m.wobble(BURST, 80, { r = -50 }, 7), { { BURST }, { 80, sy = 0.55, r = 14 } } },
      scrap = m.spray { from = BURST, count = 12, y = -120, spread = 180, speed = 10, gravity = 0.9, spin = 24, life = 22, floor = -6, size = 1.3 },
      puff = m.spray { from = BURST, count = 8, y = -120, spread = 180, speed = 8, size = 1.5, life = 11 },
      rags = { { 56, show = true, s = 0.1, ease = "snap" }, { 68, s = 1 } },
    },
  },
  rise = { frame = 86, x = 0, y = -60 },
}
