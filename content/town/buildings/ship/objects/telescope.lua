-- A telescope on a tripod, which would rather look at people.

local m = require "lib.motion"
local object = require "lib.object"
local p = require "town.buildings.ship.poses"

return object.define {
  id = 123,
  name = "Telescope",
  powers = {
    -- It draws itself out and has a good look.
    object.power {
      name = "I spy", level = 10, strength = 43, volume = 26, sound = "ZIP FLIP", strike = 14, length = 54, mood = "sly",
      play = {
        scope = { { 10, r = 24 }, { 15, r = -8 }, { 26 }, { 32, r = 14 }, { 39, r = -16 }, { 44 } },
        second = p.hold(13, 44, { x = -44 }), third = p.hold(15, 42, { x = -20 }, { x = 12 }),
        eye = { m.pop(15, 45), m.at { s = 1.2 }, { { 29 }, { 31, sy = 0.15 }, { 33, sy = 1 } } }, pupil = m.sway(18, 44, { y = 10 }, 13),
      },
    },
    -- It stalks off on its tripod as a long-legged bird, and pecks.
    object.power {
      name = "Wader", level = 50, strength = 88, volume = 100, sound = "BIG BIRD", strike = 16, length = 66,
      play = {
        all = { { 16 }, { 34, x = -90, ease = "linear" }, { 44 }, { 58, x = 0 } },
        tripod = p.hold(14, 56, { sy = 1.7 }, { sy = 0.8 }), stride = m.sway(16, 58, { r = -28 }, 10), trail = m.sway(16, 58, { r = 24 }, 10),
        scope = { p.hold(14, 56, { y = -62 }, { y = 18 }), { { 14 }, { 20, r = 20 }, { 32 }, { 35, r = -46, ease = "in" }, { 39, r = -10 }, { 42, r = -46, ease = "in" }, { 50, r = 10 } } },
        second = p.hold(16, 54, { x = -14 }), plumes = { m.pop(15, 59), m.sway(16, 58, { r = 16 }, 8) },
        upper = { m.pop(14, 59), m.sway(16, 56, { r = 12 }, 8) }, lower = { m.pop(14, 59), m.sway(16, 56, { r = -16 }, 8) },
      },
    },
  },
}
