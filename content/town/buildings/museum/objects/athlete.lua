-- A marble athlete who has been about to throw for two thousand years.

local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 23,
  name = "Discus thrower",
  powers = {
    -- He throws at last. It comes back.
    object.power {
      name = "Own goal", level = 15, strength = 48, volume = 43, sound = "ZIP FLIP", strike = 11, length = 56, mood = "dizzy",
      play = {
        trunk = { { 8, r = 24 }, { 11, r = -26, ease = "in" }, { 20, r = -6 }, { 30 }, { 32, r = 30, ease = "out" },
                  { 48, r = 0, ease = "elastic" } },
        arm = { { 8, r = 30 }, { 12, r = -80, ease = "in" }, { 40 } },
        discus = { { 8, x = 66, y = -20, r = 40 }, { 11, x = -50, y = 20, r = 0, ease = "in" },
                   { 21, x = -330, y = 70, s = 1.4, ease = "out" },
                   { 31, x = 26, y = 12, s = 1, ease = "in" }, { 41, x = 10, y = -70, r = 360, ease = "out" },
                   { 51, x = 0, y = 0, r = 720, ease = "in" },
                   { 52, r = 0, ease = "snap" } },
        head = { { 11 }, { 12, sx = -1, ease = "snap" }, { 30 }, { 44, r = 720, ease = "out" },
                 { 45, rest = true, ease = "snap" } },
        star = m.orbit { from = 31, to = 54, x = 10, y = -190, rx = 36 },
      },
    },
    -- One letter's difference.
    object.power {
      name = "Disco thrower", level = 50, strength = 71, volume = 69, sound = "DISCO", strike = 12, length = 66, mood = "laugh",
      play = {
        discus = { { 10, x = 54, y = -60, r = 360, s = 0.4, show = false }, { 58, r = 0, show = true, ease = "snap" },
                   { 64, rest = true } },
        ball = { m.pop(9, 60), m.wave({ r = 8 }, 12) }, flares = m.pop(10, 60), shades = m.pop(11, 60),
        spot = m.copies(3, function(n) return { m.pop(12, 58), m.at { r = 36 * (n - 2) }, m.wave({ r = 22 }, 24, n / 3) } end),
        man = { m.sway(12, 58, { skew = 14 }, 12), m.hop(12, 56, 6, 7) }, trunk = m.sway(12, 58, { r = 22 }, 12),
        arm = m.sway(12, 58, { r = 60 }, 12), otherArm = m.sway(12, 58, { r = -70 }, 6), head = m.sway(12, 58, { x = 6 }, 6),
        sparkle = m.spray { from = 12, to = 46, count = 14, y = -240, angle = 180, spread = 80, speed = 9 },
      },
    },
  },
}
