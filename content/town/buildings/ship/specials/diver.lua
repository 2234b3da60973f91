-- The diver admires a starfish, until the pump drinks him out of his suit.

local m = require "lib.motion"
local p = require "town.buildings.ship.poses"

local EMPTY = 50

return {
  idle = {
    length = 72,
    play = {
      suit = m.wave({ sx = 1.05 }, 36), helmet = { m.wave({ y = 1.5 }, 36), { { 20, r = 9 }, { 50 } } },
      near = { { 20, r = -22 }, { 50 } }, starfish = m.sway(20, 54, { r = 24 }, 8),
      eyes = { { 58 }, { 60, sy = 0.1 }, { 63, sy = 1 } },
      bubble = m.spray { from = 4, to = 40, count = 4, y = -166, spread = 20, speed = 1.6, life = 28, size = 0.7 },
    },
  },
  death = {
    length = 96,
    play = {
      gulp = m.copies(#p.GULPS + 1, function(number)
        local swallowed = p.GULPS[number] or EMPTY
        return { m.show(swallowed - 6, swallowed), m.at { s = 0.8 + 0.15 * number },
                 { { 1, x = 68, y = -48 }, { swallowed - 6 }, { swallowed - 3, x = 44, y = -8, ease = "linear" },
                   { swallowed, rest = true, ease = "linear" } } }
      end),
      suit = p.gulps(function(share) return { sx = 1 - 0.68 * share } end),
      boots = { p.gulps(function(share) return { sx = 1 - 0.3 * share } end), m.sway(14, EMPTY, { skew = 12 }, 5) },
      near = { p.gulps(function(share) return { x = -15 * share, sy = 1 - 0.3 * share } end), m.sway(12, EMPTY, { r = -34 }, 7) },
      far = { p.gulps(function(share) return { x = 14 * share, r = 90 * share, sx = 1 - 0.4 * share } end),
              m.sway(12, EMPTY, { r = 30 }, 7) },
      eyes = { { 9 }, { 13, s = 1.3, ease = "back" } },
      wearer = { p.gulps(function(share) return { s = 1 - 0.4 * share } end, { EMPTY, s = 0.1, y = 12, r = 360, show = false }) },
      diver = { { 56 }, { 60, skew = 10 }, { 66, sy = 0.1, sx = 1.6, show = false, ease = "in" } },
      helmet = { m.shake(42, EMPTY, 2), { { 60 }, { 76, y = 78, r = 12, ease = "bounce" } } },
      hose = { { 58 }, { 66, sy = 0.3, ease = "in" } },
      rags = { { 63, show = true, s = 0.4, ease = "snap" }, { 68, s = 1, ease = "back" } },
      puff = m.spray { from = 66, count = 4, y = -10, spread = 110, speed = 6, life = 10, size = 0.7 },
    },
  },
  rise = { frame = 86, x = 0, y = -60 },
}
