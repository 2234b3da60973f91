-- A brass microscope with something on the slide.

local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 64,
  name = "Microscope",
  powers = {
    -- An eye comes out of the eyepiece, and examines the room.
    object.power {
      name = "Look back", level = 0, strength = 22, volume = 0, sound = "SQUEAKY STRETCH", strike = 14, length = 52,
      mood = "sly",
      play = {
        tube = { { 9, sy = 0.8 }, { 14, sy = 1.1 }, { 20, r = 44 }, { 28 }, { 34, r = -84 }, { 42 }, { 48, rest = true } },
        stalk = { m.pop(13, 48), m.sway(14, 46, { skew = 10 }, 8) },
        eyeball = { m.sway(22, 27, { sy = 0.1 }, 10), m.sway(36, 41, { sy = 0.1 }, 10) },
      },
    },
    -- It magnifies a germ for good, and the germ has a cold.
    object.power {
      name = "Life size", level = 35, strength = 56, volume = 24, sound = "SNEEZE", strike = 32, length = 62,
      mood = "gape",
      play = {
        tube = m.sway(2, 20, { sy = 1.2 }, 6), slide = m.shake(2, 20),
        scope = { { 14 }, { 20, r = 18, x = 26 }, { 52 } },
        germ = { { 4, show = true, s = 0.15 }, { 8, s = 0.4, ease = "back" }, { 11 }, { 15, s = 0.7, ease = "back" },
                 { 18 }, { 22, s = 1, z = 1, ease = "back" }, { 30, r = 16, sy = 1.2 },
                 { 33, r = -26, sy = 0.8, sx = 1.2, ease = "out" }, { 46, r = 0, sy = 1, sx = 1, ease = "elastic" },
                 { 52 }, { 58, s = 0.1, show = false, ease = "in" } },
        hairs = m.sway(6, 56, { r = 8 }, 5),
        gob = { { 22, sy = 0.5 }, { 30, sy = 1.3 }, { 33, sy = 0.4 }, { 44, sy = 1 } },
        mite = m.spray { from = 32, count = 12, x = -60, y = -70, angle = -80, spread = 40, speed = 11, spin = 20,
                         size = 1.3, life = 16 },
      },
    },
  },
}
