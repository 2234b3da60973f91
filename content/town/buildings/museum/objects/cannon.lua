-- A bronze cannon, green with age.

local m = require "lib.motion"
local object = require "lib.object"

local function burning(to) return m.spray { from = 2, to = to - 6, x = -48, y = -94, speed = 4, life = 6, size = 0.8 } end

return object.define {
  id = 17,
  name = "Cannon",
  move = { type = "slide", strength = 22, sound = "WHEEL SQUEAK RUMBLE 2", length = 12,
           play = { wheel = m.spin(1, 13, 0.5, "linear"), barrel = m.wave({ r = 4 }, 6) } },
  powers = {
    -- All that build-up, and only a flag.
    object.power {
      name = "Damp squib", level = 5, strength = 24, volume = 10, sound = "CORK POP", strike = 18, length = 52, mood = "sad",
      play = {
        sparkle = burning(18), fuse = { { 17, s = 0.2 }, { 44 } },
        barrel = { { { 17, sy = 1.3, sx = 0.85, r = -10 }, { 19, sy = 0.95, sx = 1.1 }, { 28, sy = 1, sx = 1 }, { 38, r = 22 },
                   { 44 } }, m.shake(8, 17) },
        flag = m.pop(18, 47), cloth = { { 20, sy = 0.1, ease = "snap" }, { 26, sy = 1, ease = "elastic" } },
      },
    },
    -- The ball has teeth, and comes home when it has had its run.
    object.power {
      name = "Loose cannon", level = 35, strength = 60, volume = 30, sound = "THUNDER STRIKE", strike = 14, length = 62,
      play = {
        sparkle = burning(14),
        barrel = { { 12, sy = 1.3, sx = 0.8 }, { 15, sy = 0.9, sx = 1.1, x = -24, r = -26, ease = "out" },
                   { 30, rest = true, ease = "elastic" },
                   { 46, r = -50 }, { 52 }, { 54, sy = 1.3, sx = 0.8 }, { 61, rest = true, ease = "back" } },
        wheel = m.wobble(14, 36, { r = -90, x = -12 }, 20),
        ball = { { 14, show = true, s = 0.6, ease = "snap" }, { 19, x = 120, y = -50, s = 1.3, z = 1, ease = "linear" },
                 { 25, x = 10, y = -176, ease = "linear" }, { 31, x = -220, y = -70, sx = -1, ease = "linear" },
                 { 36, x = -170, y = 36, ease = "in" }, { 46, x = -50, y = -150, sx = 1, ease = "out" },
                 { 53, x = -46, y = -40, s = 0.5, show = false, ease = "in" } },
        flame = m.spray { from = 14, count = 6, x = 60, y = -80, angle = 65, spread = 30, speed = 11, life = 8, size = 1.4, aim = true },
        puff = m.spray { from = 15, x = 66, y = -80, angle = 50, spread = 70, speed = 4, life = 22, size = 1.3 },
      },
    },
  },
}
