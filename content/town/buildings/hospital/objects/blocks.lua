-- Three alphabet blocks on the toy shelf.

local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 41,
  name = "Alphabet blocks",
  powers = {
    -- The top one hops down between the others in a wizard's hat and casts a spell: they float up, turning.
    object.power {
      name = "Spelling", level = 5, strength = 36, volume = 30, sound = "XYLOPHONE", strike = 16, length = 48,
      mood = "sly",
      play = {
        -- The face rises out of the block as the wizard's head, under his hat, so that his B shows as his robe.
        hat = { m.pop(6, 42), m.at { y = -26 } },
        face = { { 6 }, { 12, y = -27, s = 0.85, ease = "back" }, { 40 }, { 46, rest = true } },
        top = { { { 4 }, { 9, y = -16 }, { 14, y = 40, s = 1.1, ease = "in" }, { 38 }, { 47, rest = true, ease = "back" } },
                m.sway(16, 40, { r = 6 }, 8) },
        left = { { { 8 }, { 15, x = -20, y = -50, r = -25, ease = "back" }, { 38 }, { 46, rest = true, ease = "in" } },
                 m.sway(16, 40, { y = 5, r = 10 }, 12) },
        right = { { { 8 }, { 15, x = 20, y = -50, r = 25, ease = "back" }, { 38 }, { 46, rest = true, ease = "in" } },
                  m.sway(16, 40, { y = 5, r = -10 }, 12, 0.5) },
        spark = m.spray { from = 13, to = 34, count = 12, x = 8, y = -76, spread = 140, speed = 5, gravity = 0.3,
                          spin = 20, life = 12 },
      },
    },
    -- They build a king, who steps off the shelf and stamps.
    object.power {
      name = "Block king", level = 30, strength = 58, volume = 49, sound = "CLICKY BOUNCE", strike = 18, length = 60,
      play = {
        all = { { 8, sy = 0.85 }, { 18, y = 84, s = 1.2, sy = 1, ease = "back" }, { 48 }, { 56, rest = true } },
        top = { { { 8 }, { 16, y = -42, ease = "back" }, { 48 }, { 55, rest = true } }, m.sway(18, 48, { r = 10 }, 12) },
        trunk = { m.pop(10, 54), m.at { y = -60 } }, limbs = { m.pop(14, 52), m.at { y = -62 } }, crown = m.pop(16, 52),
        ["left-arm"] = m.sway(17, 50, { r = 30 }, 12), ["right-arm"] = m.sway(17, 50, { r = 30 }, 12),
        left = { m.hop(19, 25, 20), m.hop(31, 37, 20), m.hop(43, 49, 20) },
        right = { m.hop(25, 31, 20), m.hop(37, 43, 20) },
        star = m.spray { from = 24, to = 46, count = 6, y = 84, angle = 180, spread = 90, speed = 6 },
      },
    },
  },
}
