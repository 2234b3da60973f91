-- The laundry's washing machine.

local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 71,
  name = "Washing machine",
  powers = {
    -- It spins until it is sick, and gives back every lost sock.
    object.power {
      name = "Odd socks", level = 5, strength = 40, volume = 38, sound = "CLUNKY TURN", strike = 20, length = 52,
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
    -- The suds rise into a fleece. It is a ram, chewing a sock, and it butts.
    object.power {
      name = "Woollens", level = 45, strength = 70, volume = 64, sound = "SANDBAG HIT", strike = 28, length = 68,
      play = {
        tub = { m.shake(2, 12, 3), { { 9 }, { 15, y = -30, ease = "back" }, { 58 }, { 64, y = 0, ease = "in" } } },
        load = m.spin(2, 14, 3), fleece = { m.pop(6, 65), m.sway(10, 60, { sx = 1.04, sy = 0.96 }, 7) },
        legs = { m.pop(10, 63), m.sway(16, 56, { skew = 16 }, 5) },
        ram = { m.pop(11, 62), m.at { s = 1.1 } }, face = { { 10 }, { 15, x = -12, y = -10 }, { 57 }, { 62, rest = true } },
        all = { { 16 }, { 24, x = 30, r = 14 }, { 28, x = -90, r = -14, ease = "in" }, { 31 }, { 41, x = 10, r = 14 },
                { 45, x = -90, r = -14, ease = "in" }, { 48 }, { 58, rest = true } },
        star = { copies = { m.spray { from = 28, count = 5, x = -190, y = -110, angle = -70, size = 1.4, life = 11 },
                            m.spray { from = 45, count = 5, x = -190, y = -110, angle = -70, size = 1.4, life = 11 } } },
        bubble = m.spray { from = 4, to = 50, count = 16, y = -130, spread = 80, speed = 5, size = 1.3 },
      },
    },
  },
}
