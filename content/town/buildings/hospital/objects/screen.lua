-- The X-ray screen, still showing its last patient.

local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 51,
  name = "X-ray screen",
  powers = {
    -- It pulls out both ways to fit in the whole patient: a sausage dog, and the reason for the name.
    object.power {
      name = "Long patient", level = 5, strength = 36, volume = 22, sound = "BARK", strike = 12, length = 52,
      mood = "gape",
      play = {
        flash = m.blink(3, 11, 2), box = { { 9, sx = 0.85 }, { 12, sx = 1 } },
        wide = { { 11, show = true, sx = 0.34, ease = "snap" }, { 17, sx = 1, ease = "back" }, { 43 },
                 { 48, sx = 0.34, show = false, ease = "in" } },
        face = { { 10, z = 1 }, { 15, y = -44 }, { 43 }, { 49, y = 0 } },
        tail = m.wave({ r = 24 }, 4), muzzle = m.wave({ r = 9 }, 8), sausages = m.wave({ x = 5, y = 2 }, 10),
        forelegs = m.wave({ r = 16 }, 6), hindlegs = m.wave({ r = -16 }, 6),
      },
    },
    -- A snowman comes for his picture. The beam melts him to the bone.
    object.power {
      name = "Overexposed", level = 30, strength = 56, volume = 48, sound = "ELECTRIC FIZZLE", strike = 12, length = 56,
      mood = "laugh",
      play = {
        flash = m.blink(8, 27, 2), box = m.wobble(12, 30, { r = -7 }), beam = m.blink(12, 29, 3), snowman = { m.pop(2, 54), m.at { x = -34, s = 0.85 } },
        -- Already sagging at the strike, his skull and ribs showing over the melting snow.
        snow = { { { 7 }, { 12, sy = 0.44, sx = 1.3, ease = "out" }, { 20, sy = 0.36, sx = 1.4 },
                   { 32, sy = 0.08, sx = 1.6, ease = "in" }, { 56 } }, m.blink(14, 19, 2) },
        melt = { m.show(9, 53), { { 9, sx = 0.3, sy = 0.5 }, { 13, sx = 1, sy = 1, ease = "out" }, { 32, sx = 1.3 }, { 53 } } },
        frame = m.shake(30, 52, 2.5), hat = m.hop(30, 42, 34),
        twig = { { copies = { m.at {}, m.at { sx = -1 } } }, m.sway(12, 52, { r = 18 }, 6) },
        drop = m.spray { from = 9, to = 32, count = 14, x = 90, y = -70, spread = 100, gravity = 1, aim = true, floor = -4 },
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
        shard = m.spray { from = 21, count = 12, y = -124, spread = 150, speed = 11, gravity = 1, spin = 25, size = 1.4 },
      },
    },
  },
}
