-- A fossil shell, supposed to be empty.

local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 7,
  name = "Ammonite",
  move = { type = "float", strength = 13, sound = "BUBBLES", length = 14,
           play = { squid = m.show(1, 14), arm = m.copies(2, function(n)
             return { m.show(1, 14), m.at { r = 30 * n - 50, x = -14 }, { { 7, morph = 1 } } }
           end) } },
  powers = {
    -- The tenant comes out and waves every arm.
    object.power {
      name = "Sitting tenant", level = 10, strength = 43, volume = 26, sound = "SQUISHY TENTACLE", strike = 12, length = 48, mood = "sly",
      play = {
        shell = { { 9, r = -14 }, { 13, r = 10, ease = "back" }, { 40 } },
        squid = m.pop(8, 45),
        arm = m.copies(5, function(n)
          return { m.pop(10 + n, 42), m.at { r = 28 * n - 76, x = -14, s = 1.3 },
                   function(frame) return { morph = (1 + math.sin(frame / 2 + n * 2)) / 2 } end }
        end),
        bubble = m.spray { from = 12, to = 32, x = -60, y = -40, spread = 25, speed = 5 },
      },
    },
    -- It spins until it is a saw, and runs along its shelf.
    object.power {
      name = "Circular saw", level = 65, strength = 75, volume = 67, sound = "BUZZ SAW", strike = 16, length = 56,
      play = {
        all = { { 14, x = 12, y = -14 }, { 24, x = -110, y = -4, s = 1.3 }, { 34, x = -20 }, { 42, x = -80 }, { 52, rest = true } },
        shell = m.spin(2, 54, -9), teeth = { m.pop(11, 48), m.spin(2, 54, -7) },
        sparkle = m.spray { from = 16, to = 40, count = 18, x = -60, y = -4, angle = 50, spread = 35, speed = 12, gravity = 1, life = 10 },
      },
    },
  },
}
