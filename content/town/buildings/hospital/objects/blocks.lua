-- Three alphabet blocks on the toy shelf.

local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 41,
  name = "Alphabet blocks",
  powers = {
    -- They tumble into a row and spell the only word they know.
    object.power {
      name = "Spelling", level = 5, strength = 36, volume = 30, sound = "XYLOPHONE", strike = 16, length = 48,
      mood = "gape",
      play = {
        left = { m.spin(5, 16, 1),
                 { { 4 }, { 10, x = -16, y = -40 }, { 16, x = -36, y = -14, s = 1.4, ease = "back" }, { 38 } },
                 m.hop(18, 36, 10, 2) },
        top = { m.spin(5, 16, -1), { { 4 }, { 10, y = -14 }, { 16, y = 20, s = 1.4, ease = "back" }, { 38 } },
                m.hop(20, 38, 10, 2) },
        right = { m.spin(5, 16, 1),
                  { { 4 }, { 10, x = 16, y = -40 }, { 16, x = 36, y = -14, s = 1.4, ease = "back" }, { 38 } },
                  m.hop(22, 40, 10, 2) },
        a = m.hide(11, 42), b = m.hide(11, 42), c = m.hide(11, 42),
        -- The ghost's own face is the first O.
        first = m.show(11, 42), third = m.show(11, 42),
      },
    },
    -- They build a king, who steps off the shelf and stamps.
    object.power {
      name = "Block king", level = 30, strength = 58, volume = 49, sound = "CLICKY BOUNCE", strike = 18, length = 60,
      play = {
        all = { { 8, sy = 0.85 }, { 18, y = 74, s = 1.3, sy = 1, ease = "back" }, { 48 }, { 56, rest = true } },
        top = { { { 8 }, { 16, y = -42, ease = "back" }, { 48 }, { 55, rest = true } }, m.sway(18, 48, { r = 10 }, 12) },
        trunk = { m.pop(10, 54), m.at { y = -60 } }, limbs = { m.pop(14, 52), m.at { y = -62 } }, crown = m.pop(16, 52),
        ["left-arm"] = m.sway(17, 50, { r = 30 }, 12), ["right-arm"] = m.sway(17, 50, { r = 30 }, 12),
        left = { m.hop(19, 25, 20), m.hop(31, 37, 20), m.hop(43, 49, 20) },
        right = { m.hop(25, 31, 20), m.hop(37, 43, 20) },
        star = m.spray { from = 24, to = 46, count = 6, y = 74, angle = 180, spread = 90, speed = 6 },
      },
    },
  },
}
