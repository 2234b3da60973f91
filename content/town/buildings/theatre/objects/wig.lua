-- A towering wig on its block.

local cue = require "town.buildings.theatre.cue"
local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 90,
  name = "Beehive wig",
  powers = {
    -- Every hair stands on end.
    object.power {
      name = "Hair-raising", level = 0, strength = 30, volume = 18, sound = "ELECTRIC JOLT", strike = 13, length = 42,
      mood = "gape",
      play = {
        hive = { { { 7, sy = 0.6, sx = 1.25 }, { 33 }, { 41, rest = true, ease = "elastic" } }, m.hide(8, 33) },
        shock = { cue.enter(8, 36, { s = 0.5 }), m.shake(10, 32, 3), m.at { s = 0.7 } }, block = m.hop(11, 25, 18),
        bolt = { m.spray { from = 5, to = 24, count = 7, y = -120, spread = 60, speed = 12, life = 9, aim = true, size = 1.4 },
                 m.at { z = -1 } },
      },
    },
    -- It is a real one.
    object.power {
      name = "Swarm", level = 26, strength = 55, volume = 43, sound = "EVIL BUZZ MOMENT", strike = 16, length = 60,
      mood = "sly",
      play = {
        hive = { m.sway(2, 18, { sx = 1.2, skew = 10 }, 4), cue.beat(44, 58, { s = 1.2 }, 4) }, door = m.pop(8, 56),
        block = m.sway(18, 52, { r = 12 }, 12),
        bee = { copies = { m.orbit { from = 9, to = 54, count = 5, x = -2, y = -104, rx = 62, ry = 40, period = 22, size = 0.75 },
                           m.orbit { from = 11, to = 52, count = 3, x = -2, y = -150, rx = -46, ry = 16, period = 15,
                                     size = 0.7 } } },
      },
    },
    -- The wig flies off as the queen herself.
    object.power {
      name = "Queen bee", level = 64, strength = 82, volume = 65, sound = "STAB", strike = 28, length = 62,
      play = {
        hive = { { { 8, y = -20, s = 1.2 }, { 52 } }, m.spin(2, 11, 1, "in"), m.hide(11, 53) },
        queenWings = m.wave({ sy = 1.5 }, 3),
        queen = { m.pop(10, 56), { { 12, y = -20, s = 0.8 }, { 24, x = -30, y = -46, r = 30, s = 0.85 },
                                   { 28, x = -4, y = -4, r = -4, s = 0.78, ease = "in" },
                                   { 38, x = -10, y = -40, r = -10 }, { 42, x = -24, y = 30, r = 60, ease = "in" },
                                   { 53, rest = true }, { 62 } } },
        block = cue.hold(27, 46, { sy = 0.8, r = -10 }),
        bee = m.spray { from = 10, count = 6, y = -100, spread = 130, speed = 8 },
      },
    },
  },
}
