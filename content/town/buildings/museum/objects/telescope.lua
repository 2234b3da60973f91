-- The observatory's second-best telescope.

local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 27,
  name = "Telescope",
  body = { -86, -176, 176, 176 },
  powers = {
    -- It looks back.
    object.power {
      name = "Peeping", level = 0, strength = 34, volume = 20, sound = "PLOP WOBBLE", strike = 12, length = 50, mood = "sly",
      play = {
        tube = { { 9, r = -10, sx = 0.85 }, { 14, r = 34, sx = 1, ease = "back" }, { 27 },
                 { 28, sx = -1, r = -34, ease = "snap" }, { 39 },
                 { 40, sx = 1, r = 20, ease = "snap" } },
        eye = m.pop(11, 46), iris = m.sway(14, 44, { y = 9 }, 12), lid = { m.show(21, 23), m.show(34, 36) },
      },
    },
    -- It joins up the stars, and the bear that they make is annoyed at being stared at.
    object.power {
      name = "Great Bear", level = 20, strength = 55, volume = 47,
      sound = "DINO BITE", strike = 18, length = 58, mood = "sly",
      play = {
        tube = { { 6, r = -12 }, { 14, sx = 1.15 }, { 19, r = -30, sx = 0.85, ease = "back" }, { 31 },
                 { 44, r = -720, sx = 1, ease = "out" },
                 { 45, r = 0, ease = "snap" } },
        star = m.spray { from = 3, to = 9, count = 10, x = 70, y = -160, angle = 90, spread = 50, speed = 12, life = 7,
                         spin = 14 },
        bear = { m.pop(13, 54), m.at { y = 18 }, { { 24, x = 14 }, { 28 }, { 32, x = -26, ease = "in" }, { 40 } } },
        bearHead = m.sway(16, 50, { r = 12 }, 12), bearJaw = m.sway(16, 50, { r = -20 }, 6),
        farPaw = m.sway(16, 50, { r = 20 }, 10),
        paw = { { 20 }, { 28, r = 30 }, { 32, r = -24, ease = "in" }, { 44 } },
        leftLeg = m.wobble(31, 52, { r = 14 }, 6), rightLeg = m.wobble(31, 52, { r = -14 }, 6),
      },
    },
    -- It brings the moon much too close, and the moon was asleep.
    object.power {
      name = "Moonstruck", level = 80, strength = 97, volume = 88, sound = "FOGHORN BLAST", strike = 22, length = 66,
      mood = "gape",
      play = {
        tube = { { { 18, r = -14, sx = 1.2 }, { 23, r = 40, sx = 0.8, ease = "back" }, { 52 } }, m.shake(6, 20) },
        moon = { { { 4, show = true, s = 0.1, x = 40, y = -50, ease = "snap" }, { 22, s = 1.2, x = 40, y = 40, ease = "in" },
                   { 50 },
                   { 62, s = 0.05, x = 40, y = -60, show = false, ease = "in" } }, m.wobble(22, 50, { r = 14 }, 9) },
        bellow = { { 2, sy = 0.2 }, { 20 }, { 23, sy = 1.2 }, { 44 }, { 50, sy = 0.2 }, { 64 } },
        leftLeg = { { 21 }, { 24, r = 16 }, { 52 } }, rightLeg = { { 21 }, { 24, r = -16 }, { 52 } },
        star = { m.at { z = -1 },
                 m.spray { from = 22, count = 10, x = 110, y = -160, spread = 180, speed = 13, spin = 20 } },
      },
    },
  },
}
