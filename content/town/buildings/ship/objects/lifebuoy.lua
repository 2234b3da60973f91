-- The lifebuoy over the purser's desk.

local m = require "lib.motion"
local object = require "lib.object"
local p = require "town.buildings.ship.poses"

return object.define {
  id = 107,
  name = "Lifebuoy",
  powers = {
    -- It throws itself to the rescue, and comes back up its line with a shark that will not let go.
    object.power {
      name = "Overboard", level = 0, strength = 31, volume = 19, sound = "QUICK BONE CHOMP", strike = 11, length = 44,
      mood = "gape",
      play = {
        buoy = { { 5, y = -16, sy = 0.9 }, { 10, y = 99, sy = 1, ease = "in" }, { 16, y = -4, ease = "back" }, { 22, y = 14 },
                 { 27, y = -4 }, { 33, y = 14 }, { 38, y = -12, ease = "out" } },
        line = { m.show(6, 15), { { 5, sy = 0.05 }, { 10, sy = 1, ease = "in" }, { 14, sy = 0.05, ease = "out" } } },
        tube = { m.spin(3, 11, 1), p.drift(11, 14, 35, { sx = 0.88, sy = 1.1 }) },
        shark = { m.show(10, 41), m.sway(10, 36, { r = 20 }, 8),
                  { { 9, s = 0.3 }, { 12, s = 1 }, { 35 }, { 42, y = 110, s = 0.2, ease = "in" } } },
        flukes = m.sway(12, 40, { r = 34 }, 4),
        drop = m.spray { from = 12, count = 8, y = 98, spread = 105, speed = 13, gravity = 1, aim = true, floor = 104 },
      },
    },
    -- The ring is the mouth of a lamprey.
    object.power {
      name = "Lamprey", level = 35, strength = 60, volume = 46, sound = "SQUISHY TENTACLE", strike = 16, length = 58,
      play = {
        buoy = { p.hold(16, 44, { x = 46, y = 16, s = 1.2 }, { x = -12, s = 0.8 }), m.sway(18, 44, { r = 9, y = 7 }, 13) },
        body = { p.emerge(15, 45, { sx = 0.1 }), m.sway(16, 46, { r = 14 }, 9) },
        gullet = { m.show(14, 48), m.spin(14, 48, 1, "linear") },
        tube = m.sway(16, 46, { s = 0.88 }, 6),
        stalks = m.pop(16, 48),
        face = m.hide(14, 48), rope = m.hide(14, 48),
      },
    },
  },
}
