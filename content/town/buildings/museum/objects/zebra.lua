-- A stuffed zebra, as dead as can be.

local m = require "lib.motion"
local object = require "lib.object"

local function slipping(n)
  return { { 8 + n }, { 18 + n, y = 76 - n % 2 * 5, r = 90, ease = "bounce" }, { 34 + n }, { 40 + n, rest = true, ease = "back" } }
end

return object.define {
  id = 15,
  name = "Stuffed zebra",
  powers = {
    -- Its stripes drop off, and show what it wears underneath.
    object.power {
      name = "Strip stripes", level = 0, strength = 18, sound = "WHISTLE DIP", strike = 10, length = 50, mood = "gape",
      play = {
        beast = m.shake(2, 10),
        stripe1 = slipping(1), stripe2 = slipping(2), stripe3 = slipping(3), stripe4 = slipping(4), stripe5 = slipping(5),
        shorts = m.pop(12, 42),
        neck = { { 16 }, { 22, r = 34 }, { 36 } }, leg = { { 20 }, { 24, r = -16 }, { 38 } }, farLeg = { { 20 }, { 24, r = 22 }, { 38 } },
      },
    },
    -- Two hands play its side like a piano.
    object.power {
      name = "Black & white", level = 25, strength = 46, volume = 16, sound = "PIANO SCALE", strike = 12, length = 52, mood = "laugh",
      play = {
        keyboard = m.pop(4, 47),
        face = { { 6, y = 50 }, { 44 } },
        hand = m.copies(2, function(n)
          return { m.pop(6, 46), m.at { x = 50 * n - 82, y = 8 }, m.sway(10, 44, { y = 9 }, 4, n / 2), m.sway(10, 44, { x = 18 }, 17) }
        end),
        head = m.sway(12, 46, { r = 14 }, 8), tail = m.sway(12, 46, { r = 40 }, 8), leg = m.sway(12, 46, { r = -12 }, 8),
        note = m.spray { from = 12, to = 36, count = 9, x = -20, y = -140, speed = 6, spread = 45 },
      },
    },
    -- It keels over, is called back from beyond, and rears up alive.
    object.power {
      name = "Rise again", level = 60, strength = 86, volume = 24, sound = "HORSE NEIGH", strike = 32, length = 70,
      play = {
        beast = { { 8, sy = -0.8, y = -100, ease = "in" }, { 15 }, { 27, y = -170 },
                  { 32, sy = 1, y = -24, r = -36, s = 1.1, ease = "back" },
                  { 40, r = -28 }, { 48, r = -40 }, { 56, r = -30 }, { 62, rest = true, ease = "in" } },
        beam = { { 11, show = true, sx = 0.05, ease = "snap" }, { 17, sx = 1, ease = "out" }, { 54 }, { 61, sx = 0.05, show = false } },
        neck = { { 8, r = 60 }, { 28 }, { 33, r = 10 }, { 56 } },
        deadEye = m.hide(29, 62), lolling = m.hide(29, 62), awake = m.show(29, 62), halo = m.pop(31, 62),
        leg = { { { 28 }, { 33, r = -40 }, { 56 }, { 62, r = 0 } }, m.sway(32, 58, { r = 36 }, 7) },
        farLeg = { { { 28 }, { 33, r = -40 }, { 56 }, { 62, r = 0 } }, m.sway(32, 58, { r = -36 }, 7) },
        tail = m.sway(30, 64, { r = 45 }, 7),
        wisp = m.orbit { from = 12, to = 56, count = 5, y = -110, rx = 110 },
      },
    },
  },
}
