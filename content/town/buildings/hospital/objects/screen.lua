-- The X-ray screen, still showing its last patient.

local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 51,
  name = "X-ray screen",
  powers = {
    -- It lights up, and there is a goldfish in the picture.
    object.power {
      name = "Swallowed it", level = 5, strength = 36, volume = 22, sound = "BULB FLICKER", strike = 12, length = 52,
      mood = "gape",
      play = {
        flash = m.blink(4, 15, 2),
        fish = { m.pop(12, 48), { { 12, x = 18, s = 1.2 }, { 22, x = -18, y = -8 }, { 24, sx = -1 }, { 34, x = 18, y = 6 },
                                  { 36, sx = 1 }, { 46, x = -10 } }, m.sway(12, 48, { r = 10 }, 5) },
        ribs = m.sway(12, 48, { sx = 1.2 }, 12),
        bubble = m.spray { from = 16, to = 36, count = 7, y = -200, spread = 30, speed = 3, size = 0.9 },
      },
    },
    -- The picture gets up and dances, and the stand joins in.
    object.power {
      name = "Funny bones", level = 30, strength = 56, volume = 48, sound = "BONGO", strike = 12, length = 56,
      mood = "laugh",
      play = {
        flash = m.blink(3, 11, 2), ribs = m.hide(10, 50),
        dancer = { m.pop(9, 52), m.hop(12, 48, 6, 6) },
        arms = m.sway(11, 50, { r = 32 }, 12), ["left-leg"] = m.sway(11, 50, { r = 46 }, 12),
        ["right-leg"] = m.sway(11, 50, { r = 46 }, 12, 0.1),
        face = m.hop(12, 48, 6, 6), all = m.sway(12, 52, { skew = 9 }, 12),
        note = m.spray { from = 12, to = 40, count = 6, y = -200, spread = 70, speed = 4, spin = 3 },
      },
    },
    -- The patient has been in there long enough.
    object.power {
      name = "Break out", level = 80, strength = 93, volume = 82, sound = "GLASS FALL SMASH", strike = 20, length = 64,
      play = {
        box = { m.wobble(5, 10, { sx = 1.15 }, 5), m.wobble(12, 18, { sx = 1.2 }, 5), m.wobble(20, 40, { r = 6 }) },
        crack = { { 6, show = true, s = 0.5 }, { 12 }, { 13, s = 1 }, { 20, show = false } },
        ribs = m.hide(20, 57), flash = m.blink(20, 28, 2),
        inmate = { { 19, show = true, s = 0.3 }, { 24, s = 1.2, ease = "back" }, { 32, r = -22 }, { 42, r = 22 },
                   { 51, r = 0 }, { 58, s = 0.3, show = false, ease = "in" } },
        jaw = { { { 20 }, { 23, y = 8 }, { 52 } }, m.sway(22, 52, { y = 5 }, 4) }, skull = m.sway(22, 52, { r = 10 }, 14),
        ["left-arm"] = m.sway(20, 54, { r = 30 }, 10), ["right-arm"] = m.sway(20, 54, { r = 30 }, 10),
        shard = m.spray { from = 20, count = 12, y = -124, spread = 150, speed = 11, gravity = 1, spin = 25, size = 1.4 },
      },
    },
  },
}
