-- A porthole, with more sea behind it than there ought to be.

local m = require "lib.motion"
local object = require "lib.object"
local p = require "town.buildings.ship.poses"

return object.define {
  id = 119,
  name = "Porthole",
  powers = {
    -- The catch unscrews and the sea comes in.
    object.power {
      name = "Spring a leak", level = 0, strength = 33, volume = 32, sound = "WATER SHOOT", strike = 13, length = 48, mood = "gape",
      play = {
        catch = m.spin(2, 12, 2), glass = p.hold(13, 39, { sx = -0.7 }, { sx = 1.08 }),
        gush = { p.emerge(13, 35, { sy = 0.05 }), m.sway(14, 38, { sx = 1.08 }, 4) },
        sprat = m.spray { from = 11, to = 25, count = 4, x = 30, y = -40, angle = 70, spread = 30, speed = 8, gravity = 1.1,
                          spin = 20, life = 20, floor = 120, size = 1.3 },
        drop = m.spray { from = 14, to = 34, count = 12, x = 88, y = 112, spread = 80, speed = 9, gravity = 1, aim = true, life = 11 },
      },
    },
    -- Something very large looks in.
    object.power {
      name = "Peekaboo", level = 30, strength = 58, volume = 35, sound = "HEARTBEAT", strike = 14, length = 58,
      play = {
        face = m.hide(6, 51), glass = p.hold(14, 48, { sx = -0.7 }),
        eye = { m.pop(5, 54), p.hold(14, 46, { s = 1.06 }) },
        lid = { { 1, sy = 2.2 }, { 11 }, { 14, sy = 0.7 }, { 32 }, { 35, sy = 2.3 }, { 38, sy = 1 } },
        pupil = { { 17, s = 0.8 }, { 21, x = -13, y = 6 }, { 26 }, { 30, x = 13 }, { 38 }, { 42, x = 0, y = 12, s = 1.1 } },
      },
    },
    -- And then it tries to get in.
    object.power {
      name = "Kraken", level = 75, strength = 93, volume = 76, sound = "SQUISHY TENTACLE", strike = 16, length = 66,
      play = {
        glass = { { { 4, s = 1.1 }, { 7, s = 1 }, { 10, s = 1.2 }, { 13, s = 1 }, { 16, sx = -0.7, ease = "out" }, { 58 } },
                  m.at { z = -1 } },
        arms = m.copies(6, function(number)
          return { p.emerge(8 + number, 48 + number, { s = 0.1, r = -70 }), m.at { r = number * 60 + 30, s = 0.95 },
                   m.sway(18, 56, { r = 16, sy = 1.2 }, 16, number / 4) }
        end),
        rim = m.show(8, 59), face = m.hide(15, 56), beak = m.sway(18, 56, { sy = 1.3 }, 6),
        head = { m.pop(14, 59), m.at { y = -42, s = 0.82 }, m.sway(18, 56, { r = 7, sy = 1.06 }, 12) },
        drop = m.spray { from = 17, count = 12, y = -48, spread = 180, speed = 12, aim = true },
      },
    },
  },
}
