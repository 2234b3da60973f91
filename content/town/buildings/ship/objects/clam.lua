-- A giant clam that the diver brought in, and has not managed to open.

local m = require "lib.motion"
local object = require "lib.object"
local p = require "town.buildings.ship.poses"

return object.define {
  id = 138,
  name = "Giant clam",
  powers = {
    -- It shows its pearl to anyone who cares to reach in.
    object.power {
      name = "Help yourself", level = 0, strength = 35, volume = 33, sound = "LID SLAM", strike = 28, length = 50,
      play = {
        shell = { { 12, y = -54, r = -6 }, { 25, y = -62 }, { 28, y = -20, r = -3, ease = "in" }, { 38 }, { 42, rest = true, ease = "in" } },
        pearl = { m.pop(5, 28), m.hop(12, 26, 8, 2) },
        inside = { m.show(3, 42), { { 1, sy = 0.2 }, { 12, sy = 1 }, { 25, sy = 1.1 }, { 28, sy = 0.5, ease = "in" }, { 38 }, { 42, sy = 0.2, ease = "in" } } },
        all = { { 26 }, { 29, x = -8, y = -10, r = -6, sx = 1.15, ease = "out" }, { 42, rest = true, ease = "bounce" } },
        sparkle = m.spray { from = 8, to = 18, count = 5, y = -60, spread = 110, speed = 5, life = 9 },
        caught = { m.show(27, 41), m.wave({ r = 12 }, 4, 0.3) }, prize = m.show(27, 41),
        bubble = m.spray { from = 29, count = 8, x = 0, y = -150, spread = 110, speed = 8 },
      },
    },
    -- The mother of all pearls rises, with the shell for a bonnet.
    object.power {
      name = "Pearly queen", level = 35, strength = 62, volume = 53, sound = "SHORT GHOST REACH", strike = 16, length = 60,
      mood = "laugh",
      play = {
        shell = { m.hop(2, 14, 7, 3), p.hold(16, 50, { y = -122 }), m.sway(20, 50, { x = 20, r = 10 }, 15) }, plume = m.pop(15, 52), strings = m.show(15, 50),
        diva = { p.emerge(16, 50, { sy = 0.1 }), m.at { s = 1.1 }, m.sway(20, 50, { r = 9 }, 15) },
        hands = p.pair, arm = m.sway(16, 52, { r = 24 }, 10), skull = m.sway(18, 50, { sy = 1.08 }, 4),
        bubble = m.spray { from = 16, to = 40, count = 10, y = -50, spread = 90, speed = 6, life = 18 },
      },
    },
  },
}
