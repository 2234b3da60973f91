-- A stone from the sky, with its owner still inside.

local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 29,
  name = "Meteorite",
  move = { type = "float", strength = 15, sound = "UFO FLYING", length = 12,
           play = { rock = m.wave({ r = 8 }, 12), sparkle = m.orbit { from = 1, to = 12, count = 4, y = -36, rx = 58, period = 12 } } },
  powers = {
    -- He opens up to complain about the noise.
    object.power {
      name = "Keep it down", level = 10, strength = 43, volume = 40, sound = "8 BIT BLEEPS", strike = 12, length = 50, mood = "gape",
      play = {
        top = { m.hop(2, 9, 6, 2), { { 9 }, { 13, r = -115, ease = "back" }, { 42 }, { 46, r = 0, ease = "bounce" } } },
        alien = { m.pop(11, 43), m.at { s = 1.3 }, m.sway(14, 40, { skew = 10 }, 9) },
        eyes = m.wave({ r = 14 }, 9, 0.3), fist = m.wave({ r = 24 }, 4), rant = m.wave({ sy = 0.5 }, 4),
        bolt = m.spray { from = 14, to = 32, count = 6, x = 20, y = -90, angle = 20, spread = 70, life = 12, size = 0.8 },
      },
    },
    -- It is a flying saucer, and has been collecting too.
    object.power {
      name = "Abduction", level = 65, strength = 83, volume = 68, sound = "ELECTRIC PUMP", strike = 18, length = 64, mood = "sly",
      play = {
        all = { { { 6, y = 4 }, { 16, x = -30, y = -84, ease = "back" }, { 52 }, { 61, rest = true, ease = "in" } },
                m.sway(16, 54, { r = 7 }, 18) },
        rock = { m.spin(2, 14, 2), { { 10 }, { 15, s = 0.3 }, { 54 }, { 60, s = 1 } } },
        saucer = m.pop(12, 58), lights = m.blink(12, 58, 3),
        face = { { 11 }, { 16, y = -40 }, { 53 }, { 58, y = 0 } },
        tractor = { m.pop(18, 50), m.wave({ sx = 1.1 }, 4) },
        cow = { m.pop(20, 48), { { 20, y = 36, s = 1.3 }, { 48, y = -80, r = 200, ease = "in" } } },
      },
    },
  },
}
