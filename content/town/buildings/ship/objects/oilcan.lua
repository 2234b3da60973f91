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
    -- It oils the floor, and is the first to slip on it.
    object.power {
      name = "Slippery", level = 0, strength = 31, volume = 19, sound = "WATER SHOOT", strike = 10, length = 56, mood = "dizzy",
      play = {
        plunger = m.sway(6, 24, { y = 9 }, 6), spout = m.sway(8, 24, { s = 1.15 }, 6), slick = m.pop(16, 52),
        oil = m.spray { from = 10, to = 20, count = 7, x = 80, y = -64, angle = 110, spread = 20, speed = 3, gravity = 2,
                        life = 12, aim = true },
        can = { { 8, r = -16 }, { 11, r = 12 }, { 22 }, { 29, x = 80, y = 84, r = 0, ease = "in" },
                { 35, x = 160, r = -30, ease = "linear" },
                { 44, x = 70, y = -50, r = -260, ease = "out" }, { 51, x = 0, y = 0, r = -360, ease = "in" }, { 56 } },
      },
    },
    -- It is a mosquito of the first magnitude.
    object.power {
      name = "Mosquito", level = 40, strength = 63, volume = 54, sound = "EVIL BUZZ MOMENT", strike = 24, length = 62,
      play = {
        wings = { m.pop(4, 57), m.sway(4, 57, { sy = 0.6, r = 10 }, 3) }, legs = { m.pop(8, 54), m.sway(8, 54, { skew = 14 }, 9) },
        belly = { m.pop(6, 55), p.drift(26, 40, 46, { s = 1.4 }) },
        spout = { p.hold(12, 48, { s = 1.4, r = 44 }), m.sway(26, 42, { sy = 1.15 }, 4) },
        can = { { { 12, y = -50 }, { 20, x = -20, y = -66, r = 10 }, { 24, x = 110, y = -10, r = 24, s = 1.2, ease = "in" },
                  { 42 }, { 50, x = 30, y = -50, r = -10 }, { 57, rest = true } },
                m.shake(8, 54) },
      },
    },
  },
}
