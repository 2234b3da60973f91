-- The bell on the reception desk, on which the tutorial is taught.

local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 65,
  name = "Service bell",
  powers = {
    -- A gloved hand with nobody on the end of it wants service.
    object.power {
      name = "Ring", level = 20, strength = 45, volume = 45, sound = "BELL RING", strike = 14, length = 44,
      mood = "sly",
      play = {
        hand = { m.pop(2, 40), { { 1, y = -12 }, { 11, y = -24, r = -34 }, { 14, y = 11, r = 0, ease = "in" }, { 17 },
                                 { 23, y = -16, r = -50, ease = "out" }, { 40, x = -10, y = -20 } },
                 m.sway(22, 38, { r = 12 }, 6) },
        plunger = { { 13 }, { 14, y = 11 }, { 17 }, { 25, rest = true, ease = "elastic" } },
        dome = { { { 14 }, { 16, sx = 1.14, sy = 0.9, ease = "out" }, { 22, rest = true, ease = "back" } },
                 m.wobble(17, 42, { r = 9 }, 4) },
        ding = { m.pop(13, 26), m.sway(13, 26, { s = 1.15 }, 4) },
        note = m.spray { from = 16, count = 3, x = 20, y = -56, angle = 50, spread = 45, speed = 5, life = 20, spin = 3 },
      },
    },
    -- The dome is a jaw, and the clapper a tongue.
    object.power {
      name = "Room service", level = 55, strength = 76, volume = 66, sound = "METAL SNAP CRACK", strike = 15, length = 56,
      play = {
        all = m.squash(15),
        dome = { { { 12 }, { 16, x = 7, y = -32, r = 42, ease = "back" }, { 42 }, { 46, rest = true, ease = "in" } },
                 m.sway(18, 42, { r = 7, y = 4 }, 6), m.wobble(46, 55, { sy = 0.85 }) },
        fangs = m.show(13, 45),
        throat = { { 12, show = true, sy = 0.1, ease = "snap" }, { 16, sy = 0.85, ease = "back" }, { 42 },
                   { 46, sy = 0.1, show = false, ease = "in" } },
        tongue = { { 15, show = true }, { 19, morph = 1, ease = "out" }, { 24, morph = 2 }, { 29, morph = 1 },
                   { 34, morph = 2 }, { 38, morph = 1 }, { 43, morph = 0, show = false } },
        drop = m.spray { from = 20, to = 34, count = 6, x = 86, y = -46, angle = 50, gravity = 0.9, aim = true, size = 0.7 },
      },
    },
  },
}
