-- A diamond as big as a head.

local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 32,
  name = "Great diamond",
  powers = {
    -- So bright that it needs dark glasses.
    object.power {
      name = "Dazzle", level = 10, strength = 41, volume = 25, sound = "GLASS CLINK", strike = 12, length = 48, mood = "laugh",
      rays = false,
      play = {
        gem = { { 4, sx = -1 }, { 8, sx = 1, y = -10 }, { 12, s = 1.25, y = -20, ease = "back" }, { 40 } },
        beam = m.copies(7, function(n)
          return { m.pop(11, 42), m.at { r = 360 * n / 7, y = -20 }, m.spin(11, 48, 0.4, "linear") }
        end),
        shades = { m.pop(18, 43), { { 18, y = -80, s = 1.2 }, { 25, y = -24, ease = "bounce" }, { 43 } } },
        sparkle = m.spray { from = 12, to = 32, count = 12, y = -120, spread = 150, speed = 8 },
      },
    },
    -- It turns back into the coal that it came from, and is alight.
    object.power {
      name = "Back to coal", level = 55, strength = 92, volume = 100, sound = "FIRE BOIL", strike = 15, length = 56,
      play = {
        gem = { m.shake(2, 14, 3), { { 13, s = 0.7 }, { 15, s = 0.3 }, { 48 }, { 54, s = 1, ease = "back" } } },
        imp = { m.pop(14, 51), m.hop(20, 46, 20, 3) },
        fire = m.wave({ sy = 1.15, skew = 8 }, 5), grin = m.wave({ sy = 1.25 }, 4),
        shard = { m.at { z = -1 },
                  m.spray { from = 10, count = 10, y = -100, spread = 130, speed = 12, gravity = 1, spin = 20, size = 1.3 } },
        flame = m.spray { from = 18, to = 40, y = -130, spread = 70, speed = 8, gravity = 0.8 },
      },
    },
  },
}
