-- The lifebuoy over the purser's desk.

local m = require "lib.motion"
local object = require "lib.object"
local p = require "town.buildings.ship.poses"

return object.define {
  id = 107,
  name = "Lifebuoy",
  powers = {
    -- It throws itself to the rescue, and comes back up its line like a yo-yo.
    object.power {
      name = "Overboard", level = 0, strength = 31, volume = 19, sound = "WHISTLE DIP", strike = 11, length = 44, mood = "gape",
      play = {
        buoy = { { 8, y = -16, sy = 0.9 }, { 13, y = 112, sy = 1, ease = "in" }, { 21, y = 10, ease = "out" },
                 { 27, y = 90, ease = "in" }, { 36, y = -6, ease = "out" } },
        line = { m.show(9, 35), { { 8, sy = 0.05 }, { 13, sy = 1, ease = "in" }, { 21, sy = 0.15, ease = "out" },
                                  { 27, sy = 0.8, ease = "in" }, { 36, sy = 0.05, ease = "out" } } },
        tube = m.spin(8, 40, 4),
        drop = m.spray { from = 13, count = 7, y = 100, spread = 80, speed = 9, gravity = 1, aim = true },
      },
    },
    -- The ring is the mouth of a lamprey.
    object.power {
      name = "Lamprey", level = 35, strength = 60, volume = 46, sound = "SQUISHY TENTACLE", strike = 16, length = 58,
      play = {
        buoy = { p.hold(16, 44, { x = 66, y = 16, s = 1.35 }, { x = -12, s = 0.8 }), m.sway(18, 44, { r = 9, y = 7 }, 13) },
        body = { p.emerge(15, 45, { sx = 0.1 }), m.sway(16, 46, { r = 14 }, 9) },
        gullet = { m.show(14, 48), m.spin(14, 48, 1, "linear") },
        tube = m.sway(16, 46, { s = 0.88 }, 6),
        stalks = m.pop(16, 48),
        face = m.hide(14, 48),
      },
    },
  },
}
