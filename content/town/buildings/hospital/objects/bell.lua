-- The bell on the reception desk, on which the tutorial is taught.

local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 65,
  name = "Service bell",
  powers = {
    -- A gloved hand with nobody on the end of it wants service.
    object.power {
      name = "Ring", level = 20, strength = 34, volume = 22, sound = "BELL RING", strike = 14, length = 44,
      mood = "gape",
      play = {
        hand = { m.pop(2, 36), { { 11, y = -26, r = -22 }, { 14, y = 32, r = 4, ease = "in" },
                                 { 22, y = -4, r = -10, ease = "out" }, { 36, x = -24, y = -20 } } },
        plunger = { { 13 }, { 14, y = 11 }, { 22, rest = true, ease = "elastic" } },
        dome = { { { 13 }, { 15, sx = 1.16, sy = 0.8, ease = "out" }, { 21, rest = true, ease = "back" } },
                 m.wobble(16, 42, { r = 9 }, 4) },
        ring = m.ripple { from = 14, y = -36, size = 1.4 },
        note = m.spray { from = 15, count = 3, y = -60, speed = 5, life = 20, spin = 3 },
      },
    },
    -- The dome is a jaw, and the clapper a tongue.
    object.power {
      name = "Room service", level = 55, strength = 72, volume = 20, sound = "METAL SNAP CRACK", strike = 15, length = 56,
      play = {
        all = m.squash(15),
        dome = { { { 12 }, { 16, y = -46, r = -16, ease = "back" }, { 42 }, { 46, rest = true, ease = "in" } },
                 m.sway(18, 42, { r = 7, y = 4 }, 6), m.wobble(46, 55, { sy = 0.85 }) },
        fangs = m.show(14, 45),
        throat = { { 13, show = true, sy = 0.1, ease = "snap" }, { 16, sy = 1, ease = "back" }, { 42 },
                   { 46, sy = 0.1, show = false, ease = "in" } },
        tongue = { { 15, show = true }, { 19, morph = 1, ease = "out" }, { 24, morph = 2 }, { 29, morph = 1 },
                   { 34, morph = 2 }, { 38, morph = 1 }, { 43, morph = 0, show = false } },
        drop = m.spray { from = 20, to = 34, count = 6, x = 86, y = -46, angle = 50, gravity = 0.9, aim = true, size = 0.7 },
      },
    },
  },
}
