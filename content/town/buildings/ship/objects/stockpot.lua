-- The soup of the day, which is fresher than the chef thinks.

local m = require "lib.motion"
local object = require "lib.object"
local p = require "town.buildings.ship.poses"

return object.define {
  id = 136,
  name = "Stockpot",
  powers = {
    -- The soup rises and carries the lid off.
    object.power {
      name = "Boil over", level = 5, strength = 36, volume = 32, sound = "FIRE BOIL", strike = 14, length = 50, mood = "gape",
      play = {
        lid = { m.hop(2, 13, 8, 3), p.hold(14, 38, { y = -46 }), m.sway(14, 42, { r = 16 }, 7) }, pot = m.squash(14, 0.12),
        froth = { p.emerge(14, 38, { sy = 0.1, sx = 0.8 }), m.sway(16, 40, { sy = 1.1 }, 7) },
        carrot = m.spray { from = 12, to = 28, count = 6, y = -110, speed = 10, gravity = 1.1, spin = 22, life = 20, size = 1.2 },
        bubble = m.spray { from = 12, to = 34, count = 8, y = -110, speed = 5 },
      },
    },
    -- The lobster has put on a bib, and would like to see the menu.
    object.power {
      name = "Who's dinner?", level = 28, strength = 56, volume = 46, sound = "METAL SNAP CRACK", strike = 16, length = 56,
      mood = "sly",
      play = {
        lid = { { 6, y = -12 }, { 14 }, { 18, y = -70, r = 14, ease = "back" }, { 44 }, { 49, rest = true, ease = "in" } },
        lobster = { p.emerge(16, 44, { sy = 0.1, sx = 0.6 }), m.at { s = 1.2 }, m.sway(20, 44, { skew = 14 }, 16) },
        claws = p.pair, claw = m.sway(16, 46, { r = 26 }, 6), pot = m.squash(16, 0.12),
        drop = m.spray { from = 14, count = 7, y = -76, spread = 130, speed = 14, gravity = 1, aim = true },
      },
    },
    -- A tentacle reaches for the one missing ingredient.
    object.power {
      name = "Chef's special", level = 55, strength = 92, volume = 100, sound = "SQUISHY TENTACLE", strike = 20, length = 70,
      play = {
        lid = { { 5, y = -8 }, { 12, x = 70, y = -60, r = 60, ease = "out" }, { 42 }, { 46, rest = true, ease = "in" }, { 58 },
                { 61, y = -60, r = 30, ease = "out" }, { 68, rest = true, ease = "in" } },
        tentacle = { p.intoThePot, m.show(8, 42) },
        reach = { { 7, s = 0.1, r = 90 }, { 15, s = 0.75, r = 70 }, { 20, s = 1, r = 0, ease = "in" } },
        pot = { m.sway(45, 58, { sx = 1.2, sy = 0.85 }, 5), { { 57 }, { 60, sy = 1.2, sx = 0.9 }, { 68, rest = true } } },
        puff = m.spray { from = 60, count = 5, y = -90, speed = 7, life = 9 },
      },
    },
  },
}
