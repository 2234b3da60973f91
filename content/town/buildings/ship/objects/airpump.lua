-- The pump that keeps the diver in breath.

local m = require "lib.motion"
local object = require "lib.object"
local p = require "town.buildings.ship.poses"

return object.define {
  id = 139,
  name = "Air pump",
  powers = {
    -- It runs out of breath, and coughs up what was blocking it.
    object.power {
      name = "Wheeze", level = 5, strength = 34, volume = 32, sound = "LAMP SNEEZE", strike = 20, length = 50, mood = "gape",
      play = {
        handle = { m.sway(2, 18, { r = 24 }, 8), p.hold(20, 28, { y = -26 }), m.spin(20, 38, 2, "out") },
        bellows = { { 18, sx = 1.4, sy = 1.1 }, { 21, sx = 0.6, sy = 1.6, ease = "out" }, { 28 } }, case = m.squash(20), hose = p.hold(20, 38, { r = -100, s = 1.4 }),
        shrimp = { m.at { x = 64, y = -50 }, m.throw(20, 42, { x = 70, y = 40, height = 130, r = 720 }) },
        puff = m.spray { from = 20, count = 5, x = 62, y = -52, angle = 30, spread = 35 },
      },
    },
    -- It ties its hose into a dog, which bites.
    object.power {
      name = "Party trick", level = 25, strength = 55, volume = 51, sound = "BARK", strike = 22, length = 58, mood = "laugh",
      play = {
        handle = m.sway(2, 22, { r = 24 }, 6), bellows = m.sway(2, 22, { sx = 1.3 }, 6),
        balloon = { m.show(5, 52), { { 4, s = 0.1 }, { 9, s = 0.4 }, { 12 }, { 15, s = 0.7 }, { 18 }, { 22, s = 1.1, ease = "back" }, { 46 }, { 53, s = 0.1 } } },
        dog = { m.hop(22, 46, 14, 3), m.sway(22, 46, { r = -16 }, 8) },
      },
    },
    -- It swells into a giant bellows and gives the diver all the air he could want.
    object.power {
      name = "Deep breath", level = 55, strength = 82, volume = 75, sound = "BULB SMASH", strike = 50, length = 70,
      play = {
        handle = { p.hold(6, 52, { y = -52 }), m.sway(4, 50, { r = 30 }, 10), m.spin(50, 66, 2, "out") },
        lungs = { p.emerge(6, 52, { s = 0.2 }), m.sway(4, 52, { sx = 1.35, sy = 1.15 }, 10) },
        case = { m.sway(4, 50, { sx = 0.88, sy = 1.08 }, 10), m.wobble(50, 68, { r = -14 }) }, hose = m.sway(6, 50, { s = 1.3 }, 10),
        puff = m.spray { from = 10, to = 46, count = 8, y = -70, spread = 120, speed = 8, life = 9, size = 0.7 },
      },
    },
  },
}
