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
        -- The door bursts open just before the strike, so that the socks are already flying out on it.
        door = { { 14 }, { 17, sx = -0.7, ease = "out" }, { 42 }, { 47, sx = 1, ease = "in" } },
        sock = m.spray { from = 15, to = 32, count = 8, y = -54, spread = 75, speed = 13, gravity = 1.4, spin = 20,
                         size = 1.3, life = 17, floor = -12 },
        ["odd-sock"] = m.spray { from = 15, to = 32, count = 6, y = -54, spread = 75, speed = 12, gravity = 1.4, spin = 20,
                                 size = 1.3, life = 17, floor = -12, seed = 3 },
        bubble = m.spray { from = 20, to = 36, count = 10, y = -54, spread = 110, speed = 6, size = 1.4 },
      },
    },
    -- The drum is the shell of a stocking snail, which snaps, and leaves a trail of suds.
    object.power {
      name = "Slow cycle", level = 45, strength = 70, volume = 64, sound = "SQUISHY TENTACLE", strike = 20, length = 68,
      play = {
        tub = { m.shake(2, 12, 3), { { 9 }, { 15, y = -26, x = 10, ease = "back" }, { 58 }, { 64, rest = true, ease = "in" } },
                m.sway(16, 58, { r = 5 }, 14) },
        load = m.spin(2, 60, 4), whorl = m.pop(7, 64), stocking = { m.pop(9, 63), m.sway(16, 58, { sx = 1.1 }, 14) },
        neck = { { 16, r = 12 }, { 20, r = -26, ease = "in" }, { 31, r = 12 }, { 35, r = -30, ease = "in" }, { 46, r = 10 },
                 { 50, r = -26, ease = "in" }, { 58, r = 0 } },
        toe = m.sway(12, 58, { r = 14 }, 15, 0.1), chin = m.sway(12, 58, { r = -14 }, 15, 0.1),
        buttons = { m.pop(14, 60), m.sway(16, 58, { skew = 20 }, 9) },
        all = { { 16 }, { 22, x = -20 }, { 30 }, { 37, x = -42 }, { 45 }, { 52, x = -62 }, { 56 } },
        bubble = m.spray { from = 16, to = 50, count = 16, x = 70, y = -14, angle = 30, spread = 40, speed = 3, size = 1.4 },
      },
    },
  },
}
