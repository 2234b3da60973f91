-- A brass cannon for firing salutes.

local m = require "lib.motion"
local object = require "lib.object"
local p = require "town.buildings.ship.poses"

return object.define {
  id = 110,
  name = "Signal cannon",
  move = { type = "slide", strength = 14, sound = "WHEEL SQUEAK RUMBLE 2", length = 12,
           play = { rear = m.spin(1, 13, 0.5, "linear"), fore = m.spin(1, 13, 0.5, "linear"), barrel = m.wave({ r = 3 }, 6) } },
  powers = {
    -- A tremendous build-up; the ball rolls out and a flag says the rest.
    object.power {
      name = "Misfire", level = 0, strength = 34, volume = 32, sound = "CORK POP", strike = 20, length = 56, mood = "sly",
      play = {
        sparkle = m.spray { from = 2, to = 14, count = 7, x = -58, y = -98, speed = 3, life = 6, size = 0.7 },
        barrel = { { 18, sx = 0.8, sy = 1.3, r = -12 }, { 21, sx = 1.1, sy = 0.9, r = 0, ease = "out" },
                   { 30, rest = true, ease = "elastic" } },
        ball = { { 17, show = true }, { 20, x = 26, ease = "out" }, { 34, x = 44, y = 49, ease = "bounce" }, { 48, x = 80 },
                 { 52, s = 0.1, show = false } },
        flag = p.emerge(18, 46, { sx = 0.05 }),
        cloth = { { 1, sy = 0.1 }, { 19 }, { 27, sy = 1, ease = "elastic" }, { 44 }, { 48, sy = 0.1 } },
      },
    },
    -- It rears up as a brass dragon.
    object.power {
      name = "Fire at will", level = 50, strength = 90, volume = 100, sound = "FIRE BOIL", strike = 20, length = 62,
      play = {
        all = p.hold(20, 44, { x = -22 }),
        barrel = { { 14, r = -38, y = -12 }, { 17 }, { 21, r = -8, x = 8, ease = "in" }, { 46, r = -16 }, { 54, rest = true } },
        snout = { m.pop(8, 56), p.hold(20, 46, { r = -22 }) }, jaw = { m.pop(8, 56), p.hold(20, 46, { r = 26 }) },
        wing = { m.pop(10, 54), m.sway(10, 54, { r = 18 }, 8) }, tail = { m.pop(12, 52), m.sway(12, 52, { r = 14 }, 12) },
        flame = m.spray { from = 17, to = 42, count = 21, x = 76, y = -90, angle = 78, spread = 13, speed = 11, life = 12,
                          size = 1.7, aim = true },
      },
    },
  },
}
