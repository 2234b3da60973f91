-- A brain under a bell jar, with time to think.

local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 67,
  name = "Brain in a jar",
  powers = {
    -- It thinks hard, has an idea, and the idea bursts.
    object.power {
      name = "Bad idea", level = 5, strength = 38, volume = 31, sound = "BULB SMASH", strike = 32, length = 50,
      mood = "sly",
      play = {
        mind = { m.sway(2, 14, { sx = 1.2, sy = 0.85 }, 4), m.hop(14, 22, 12), m.wobble(32, 48, { r = 20 }) },
        bulb = { m.show(13, 33), { { 13, s = 0.2 }, { 17, s = 1, ease = "back" }, { 24 }, { 31, s = 1.15 } },
                 m.shake(24, 33) },
        crack = m.show(29, 33),
        bubble = m.spray { from = 2, to = 12, count = 5, y = -70, spread = 40, speed = 2.5, size = 0.6, life = 10 },
        shard = m.spray { from = 29, count = 10, y = -176, angle = 180, spread = 110, speed = 8, gravity = 0.9, spin = 25 },
      },
    },
    -- Off comes the jar and on goes the shower, and it is scrubbed until it spins.
    object.power {
      name = "Brainwash", level = 30, strength = 60, volume = 60, sound = "WATER SHOOT", strike = 18, length = 56,
      mood = "laugh",
      play = {
        jar = { { 3, r = -5 }, { 10, x = -46, y = -34, r = -70, s = 0, ease = "in" }, { 48 }, { 55, rest = true, ease = "out" } },
        brine = { { 3 }, { 8, a = 0 }, { 51 }, { 55, a = 1 } }, shower = { m.pop(7, 50), m.shake(14, 44, 1) },
        mind = { { { 8 }, { 14, s = 1.3, y = -6, ease = "back" }, { 46 }, { 52, rest = true } },
                 m.sway(16, 36, { skew = 16, sy = 0.9 }, 4), m.spin(36, 46, 2) },
        ["bath-cap"] = { m.pop(10, 50), m.at { s = 0.55, x = 12, y = -16, r = 18 } }, brush = { m.pop(13, 42), m.at { x = -6 }, m.sway(15, 40, { y = 18, r = 10 }, 4) },
        duck = { m.pop(20, 49), m.at { x = 12 }, m.hop(24, 44, 14, 3) },
        drop = m.copies(5, function(n)
          return m.spray { from = 11 + n, to = 36 + n, count = 8, x = 8 * n - 22, y = -142, angle = 210 - 10 * n, spread = 4,
                           speed = 9, life = 7, size = 1.2, aim = true }
        end),
        bubble = m.spray { from = 13, to = 40, count = 20, x = -20, y = -100, spread = 130, speed = 7, size = 1.4 },
      },
    },
    -- It lifts the lid, and swims about as a jellyfish.
    object.power {
      name = "Open mind", level = 80, strength = 92, volume = 67, sound = "EVIL BUZZ MOMENT", strike = 20, length = 68,
      play = {
        jar = { { 5, r = -6 }, { 8, r = 0 }, { 14, r = -52, ease = "back" }, { 58 }, { 65, r = 0, ease = "bounce" } },
        brine = { { 8 }, { 13, a = 0 }, { 61 }, { 66, a = 1 } },
        mind = { { { 13, sy = 0.8 }, { 21, y = -70, s = 1.8, sy = 1, ease = "back" }, { 32, x = 84, y = -50, r = 16 },
                   { 46, x = -60, y = -80, r = -16 }, { 53, x = 0, r = 0 }, { 60, rest = true } },
                 m.sway(20, 54, { sx = 1.14, sy = 0.88 }, 8) },
        feelers = { m.pop(17, 58), m.at { morph = 0.5 }, m.sway(17, 58, { morph = 0.5 }, 8) },
        drop = m.spray { from = 11, count = 8, y = -40, spread = 100, speed = 8, gravity = 1.2, aim = true, life = 7 },
      },
    },
  },
}
