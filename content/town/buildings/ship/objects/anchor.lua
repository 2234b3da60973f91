-- The spare anchor, proud of its strength.

local m = require "lib.motion"
local object = require "lib.object"
local p = require "town.buildings.ship.poses"

return object.define {
  id = 113,
  name = "Spare anchor",
  powers = {
    -- It flexes its flukes and tosses its own stock like a dumb-bell.
    object.power {
      name = "Strongman", level = 15, strength = 45, volume = 37, sound = "LAMP CLANK", strike = 14, length = 54, mood = "sly",
      play = {
        left = { p.hold(14, 42, { r = -6, x = -8, y = -56 }, { r = -24 }), m.sway(16, 42, { r = 10 }, 12) },
        right = { p.hold(14, 42, { r = 6, x = 8, y = -56 }, { r = 24 }), m.sway(16, 42, { r = -10 }, 12) },
        leftMuscle = { m.pop(11, 46), m.sway(16, 42, { s = 1.25 }, 12) },
        rightMuscle = { m.pop(11, 46), m.sway(16, 42, { s = 1.25 }, 12) },
        weights = m.pop(9, 48), stock = { m.hop(11, 42, 100, 2), m.spin(16, 42, 1, "linear") },
        sparkle = m.spray { from = 16, count = 4, y = -90, spread = 100, speed = 6 },
      },
    },
    -- It weighs itself, and swims off through the air as a manta ray.
    object.power {
      name = "Anchors away", level = 60, strength = 80, volume = 60, sound = "SHORT GHOST REACH", strike = 16, length = 66,
      play = {
        all = { { 12, sy = 0.8, sx = 1.1 }, { 19, y = -90, sy = 1, sx = 1, ease = "out" }, { 32, x = 120, y = -60, r = 24 },
                { 46, x = 10, y = -110, r = -22 }, { 53, x = 0, r = 0 }, { 58, y = 0, ease = "in" } },
        wings = { p.pair, p.emerge(16, 52, { sx = 0.1 }) }, wing = m.sway(16, 54, { r = 20, sx = 0.85 }, 12),
        left = p.hold(16, 52, { y = -112, s = 0.7 }), right = p.hold(16, 52, { y = -112, s = 0.7 }),
        stock = p.hold(16, 52, { sx = 0.2 }),
        chain = { p.emerge(19, 50, { sy = 0.1 }), m.sway(18, 52, { r = 24 }, 12) },
        puff = m.spray { from = 58, count = 4, y = -6, spread = 100, speed = 8, life = 7 },
      },
    },
  },
}
