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
        bulb = { m.show(13, 31), { { 13, s = 0.2 }, { 17, s = 1, ease = "back" }, { 24 }, { 31, s = 1.4 } },
                 m.shake(24, 31) },
        bubble = m.spray { from = 2, to = 12, count = 5, y = -70, spread = 40, speed = 2.5, size = 0.6, life = 10 },
        shard = m.spray { from = 32, count = 10, y = -180, spread = 180, speed = 8, gravity = 0.9, spin = 25 },
      },
    },
    -- It thinks up some weather.
    object.power {
      name = "Brainstorm", level = 30, strength = 60, volume = 60, sound = "THUNDER STRIKE", strike = 18, length = 56,
      play = {
        mind = { m.spin(2, 18, 2, "in"), m.shake(18, 44) }, cloud = { m.pop(6, 52), m.sway(8, 50, { x = 8 }, 20) },
        ["left-bolt"] = { m.blink(18, 29, 4), m.show(36, 41) }, ["right-bolt"] = { m.show(22, 26), m.blink(30, 45, 4) },
        drop = m.copies(6, function(n)
          return m.spray { from = 16 + n, to = 38 + n, count = 4, x = 24 * n - 84, y = -130, angle = 180, spread = 4,
                           speed = 11, life = 10, size = 0.8, aim = true }
        end),
      },
    },
    -- It lifts the lid, and swims about as a jellyfish.
    object.power {
      name = "Open mind", level = 80, strength = 92, volume = 67, sound = "EVIL BUZZ MOMENT", strike = 20, length = 68,
      play = {
        jar = { { 5, r = -6 }, { 8, r = 0 }, { 14, r = -100, ease = "back" }, { 58 }, { 65, r = 0, ease = "bounce" } },
        brine = { { 8 }, { 13, a = 0 }, { 61 }, { 66, a = 1 } },
        mind = { { { 13, sy = 0.8 }, { 21, y = -70, s = 1.8, sy = 1, ease = "back" }, { 32, x = 84, y = -50, r = 16 },
                   { 46, x = -60, y = -80, r = -16 }, { 53, x = 0, r = 0 }, { 60, rest = true } },
                 m.sway(20, 54, { sx = 1.14, sy = 0.88 }, 8) },
        feelers = { m.pop(17, 58), m.at { morph = 0.5 }, m.sway(17, 58, { morph = 0.5 }, 8) },
        ring = m.ripple { from = 20, y = -130, size = 1.7, count = 4, every = 8 },
        drop = m.spray { from = 11, count = 8, y = -40, spread = 100, speed = 8, gravity = 1.2, aim = true, life = 10 },
      },
    },
  },
}
