-- The engineer's long-nosed oil can.

local m = require "lib.motion"
local object = require "lib.object"
local p = require "town.buildings.ship.poses"

return object.define {
  id = 134,
  name = "Oil can",
  move = { type = "float", strength = 9, sound = "METAL RATTLE 2", length = 8,
           play = { plunger = m.wave({ y = 4 }, 8), spout = m.wave({ r = 6 }, 8) } },
  powers = {
    -- It drills into whatever it stands on, brings in a gusher, and comes down rich.
    object.power {
      name = "Struck oil", level = 0, strength = 31, volume = 19, sound = "WATER SHOOT", strike = 14, length = 56, mood = "laugh",
      play = {
        can = { { { 5, r = 70, y = -48, x = -6 }, { 12, y = -38 }, { 19, x = -16, y = -60, r = -40, ease = "out" },
                  { 25, x = -22, y = 0, r = 0, ease = "in" }, { 49 } }, m.shake(5, 12, 3), m.hop(31, 47, 16, 2) },
        plunger = { m.sway(4, 14, { y = 9 }, 3), m.hide(25, 48) }, spout = { { 14 }, { 20, r = -24 }, { 48 } },
        derrick = { p.emerge(9, 48, { sy = 0.05, sx = 0.4 }), m.at { x = 66 } },
        gusher = { p.hold(13, 47, {}, { s = 0.1 }), m.wave({ sx = 1.1, sy = 0.9 }, 4), m.at { sy = 0.88 } },
        hat = m.pop(24, 51), moneybag = { m.pop(30, 52), m.at { x = 66 } },
        oil = m.spray { from = 12, to = 36, count = 9, x = 66, y = -140, spread = 110, speed = 7, gravity = 1.4, floor = -6 },
        coin = m.spray { from = 24, to = 38, count = 9, x = 66, y = -140, spread = 100, speed = 7, gravity = 1.3, life = 16,
                         floor = -10, seed = 1 },
      },
    },
    -- It is a mosquito of the first magnitude, with a drop of oil on the end of its nose.
    object.power {
      name = "Mosquito", level = 40, strength = 63, volume = 54, sound = "EVIL BUZZ MOMENT", strike = 24, length = 62,
      play = {
        wings = { m.pop(4, 57), m.sway(4, 57, { sy = 0.6, r = 10 }, 3) }, legs = { m.pop(8, 54), m.sway(8, 54, { skew = 14 }, 9) },
        belly = { m.pop(6, 55), p.drift(26, 40, 46, { s = 1.4 }) },
        spout = { p.hold(12, 48, { s = 1.3, r = 58 }), m.sway(26, 42, { sy = 1.15 }, 4) }, drop = p.hold(16, 46, { s = 1.3 }),
        can = { { { 12, y = -50 }, { 20, x = -20, y = -66, r = 10 }, { 24, x = 30, y = -4, r = 8, s = 1.2, ease = "in" },
                  { 42 }, { 50, x = 30, y = -50, r = -10 }, { 57, rest = true } },
                m.shake(8, 54) },
      },
    },
  },
}
