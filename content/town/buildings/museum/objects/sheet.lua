-- Something tall under a dust sheet.

local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 34,
  name = "Dust sheet",
  powers = {
    -- A grand unveiling, of very little.
    object.power {
      name = "Unveiling", level = 0, strength = 29, volume = 27, sound = "LITTLE BIRD", strike = 18, length = 52, mood = "laugh",
      play = {
        cloth = { { { 10, sy = 0.88, y = 8 }, { 17, x = -74, y = -110, r = -50, s = 0.7, ease = "back" }, { 38 }, { 47, rest = true } },
                  m.shake(2, 10), m.sway(17, 40, { skew = 16 }, 8) },
        stand = m.show(10, 46), duck = { m.hop(18, 36, 16, 3), m.sway(18, 36, { s = 1.4 }, 6) },
        sparkle = m.spray { from = 17, count = 9, y = -140, spread = 180, speed = 6 },
      },
    },
    -- The oldest costume there is, and the feet run for it.
    object.power {
      name = "The classic", level = 40, strength = 66, volume = 54, sound = "SHORT GHOST REACH", strike = 14, length = 60,
      play = {
        cloth = { { { 12, sy = 0.6, sx = 1.25, y = 30 }, { 52 }, { 58, rest = true, ease = "back" } }, m.hide(14, 52) },
        spook = { m.show(14, 52), { { 13, s = 0.6 }, { 18, s = 1.15, y = -20, ease = "back" }, { 46 }, { 53, s = 0.6, y = 20 } },
                  m.sway(18, 50, { x = 70, r = 12 }, 30), function(frame) return { morph = (1 + math.sin(frame / 1.6)) / 2 } end },
        moan = m.wave({ sy = 1.2 }, 8),
        feet = { m.hop(16, 48, 10, 8), m.sway(16, 50, { x = -60 }, 30) },
        puff = m.spray { from = 14, y = -30, spread = 100, speed = 7 },
      },
    },
  },
}
