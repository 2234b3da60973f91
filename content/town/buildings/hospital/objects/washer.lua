-- The laundry's washing machine.

local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 71,
  name = "Washing machine",
  powers = {
    -- It spins until it is sick, and gives back every lost sock.
    object.power {
      name = "Odd socks", level = 5, strength = 28, volume = 14, sound = "CLUNKY TURN", strike = 20, length = 52,
      mood = "dizzy",
      play = {
        load = m.spin(2, 20, 4, "in"), face = m.spin(2, 20, 2, "in"),
        tub = { m.sway(2, 20, { r = 7, skew = 6 }, 4), m.sway(20, 40, { sx = 1.12, sy = 0.9 }, 5) },
        door = { { 18 }, { 21, sx = -0.7 }, { 42 }, { 47, sx = 1, ease = "in" } },
        sock = m.spray { from = 20, to = 34, count = 10, y = -54, spread = 75, speed = 13, gravity = 1.4, spin = 20,
                         size = 1.2, life = 17, floor = -12 },
        bubble = m.spray { from = 20, to = 36, count = 10, y = -54, spread = 110, speed = 6, size = 1.4 },
      },
    },
    -- The washing climbs out, and dances on the lid.
    object.power {
      name = "Long johns", level = 45, strength = 64, volume = 22, sound = "DISCO", strike = 16, length = 68,
      mood = "gape",
      play = {
        tub = { m.shake(2, 14, 3), m.sway(16, 58, { sy = 0.94 }, 6) }, load = m.spin(2, 60, 8),
        lid = { { 11 }, { 15, r = 150, ease = "back" }, { 60 }, { 65, r = 0, ease = "in" } },
        johns = { { { 14, show = true, s = 0.3, y = 30 }, { 19, s = 1, y = 0, ease = "back" }, { 56 },
                    { 62, s = 0.3, y = 40, show = false } },
                  m.sway(18, 56, { skew = 14, x = 10 }, 12), m.hop(19, 55, 10, 6) },
        ["left-sleeve"] = m.sway(17, 58, { r = 50 }, 12), ["right-sleeve"] = m.sway(17, 58, { r = 50 }, 12),
        ["left-leg"] = { m.sway(19, 56, { r = 36 }, 12), m.at { r = 24 } },
        ["right-leg"] = { m.sway(19, 56, { r = 36 }, 12), m.at { r = -24 } },
        note = m.spray { from = 16, to = 50, count = 8, y = -130, spread = 90, speed = 7, spin = 3, size = 1.3 },
      },
    },
  },
}
