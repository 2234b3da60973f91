-- A barometer that makes the weather it foretells.

local m = require "lib.motion"
local object = require "lib.object"
local p = require "town.buildings.ship.poses"

return object.define {
  id = 124,
  name = "Barometer",
  powers = {
    -- The needle drops, and a small cross cloud comes out to rain on someone.
    object.power {
      name = "Drizzle", level = 0, strength = 29, volume = 17, sound = "WATER DRIP", strike = 16, length = 54, mood = "sad",
      play = {
        needle = p.hold(8, 44, { r = -90 }), mercury = p.hold(8, 44, { sy = 0.2 }), case = m.squash(10, 0.1),
        cloud = { m.pop(9, 50), { { 9 }, { 16, x = 110, y = -50, s = 1.2, ease = "out" }, { 44, x = 124 } },
                  m.sway(16, 46, { sx = 1.08 }, 7) },
        drop = m.spray { from = 16, to = 40, count = 16, x = 116, y = -86, angle = 180, spread = 24, speed = 8, gravity = 0.9,
                         life = 13, aim = true, size = 0.8 },
      },
    },
    -- It spins up into a waterspout, with whatever it has picked up on the way.
    object.power {
      name = "Hurricane", level = 35, strength = 62, volume = 62, sound = "THUNDER STRIKE", strike = 16, length = 62,
      mood = "dizzy",
      play = {
        needle = m.spin(2, 54, -8), mercury = p.drift(2, 12, 50, { sy = 1.8 }),
        all = { { 14 }, { 32, x = 130 }, { 40 }, { 54, x = 0 } },
        case = { m.spin(12, 54, 3), p.drift(10, 18, 50, { y = -20, s = 0.8 }) },
        twister = { p.emerge(16, 50, { sx = 0.1, sy = 0.6 }), m.sway(16, 52, { skew = 12 }, 10) },
        gusts = m.sway(16, 52, { x = 5 }, 3),
        umbrella = m.orbit { from = 18, to = 52, count = 2, y = 0, rx = 76, period = 14 },
        bolt = m.spray { from = 16, to = 40, count = 6, x = 70, y = -80, spread = 120, speed = 12, life = 9, size = 1.5,
                         aim = true },
      },
    },
  },
}
