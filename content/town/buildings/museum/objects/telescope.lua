-- The observatory's second-best telescope.

local m = require "lib.motion"
local object = require "lib.object"

-- One section of the tube, along its slope.
local STEP_X, STEP_Y, SECTIONS = 51, -24, 4

local function drawnOut(steps)
  return { { 11 }, { 16, x = STEP_X * steps, y = STEP_Y * steps, ease = "back" }, { 22 }, { 27, x = 0, y = 0 },
           { 31, x = STEP_X * steps, y = STEP_Y * steps, ease = "back" }, { 38 }, { 46, x = 0, y = 0 } }
end

return object.define {
  id = 27,
  name = "Telescope",
  body = { -86, -176, 176, 176 },
  powers = {
    -- It looks back.
    object.power {
      name = "Peeping", level = 0, strength = 34, volume = 20, sound = "PLOP WOBBLE", strike = 12, length = 50, mood = "sly",
      play = {
        tube = { { 9, r = -10, sx = 0.85 }, { 14, r = 34, sx = 1, ease = "back" }, { 27 }, { 28, sx = -1, r = -34, ease = "snap" }, { 39 },
                 { 40, sx = 1, r = 20, ease = "snap" } },
        eye = m.pop(11, 46), iris = m.sway(14, 44, { y = 9 }, 12), lid = { m.show(21, 23), m.show(34, 36) },
      },
    },
    -- It runs out to four times its length, at head height, twice.
    object.power {
      name = "Close-up", level = 20, strength = 55, volume = 47, sound = "CLUNKY HANDLE", strike = 13, length = 52,
      play = {
        tube = { { { 10, r = 25, x = -16 }, { 14, x = 6 }, { 25 }, { 26, sx = -1, r = -25, x = -6, ease = "snap" }, { 45 },
                   { 46, sx = 1, r = 16, x = 0, ease = "snap" } } },
        extra = m.copies(SECTIONS, function(n)
          return { m.show(11, 46), drawnOut(SECTIONS + 1 - n), m.at { s = 0.6 + 0.1 * n } }
        end),
        leftLeg = m.wobble(13, 44, { r = 14 }, 8), rightLeg = m.wobble(13, 44, { r = -14 }, 8),
        star = { copies = { m.spray { from = 16, count = 5, x = 290, y = -112, spread = 180, life = 9 },
                            m.spray { from = 31, count = 5, x = -290, y = -112, spread = 180, life = 9 } } },
      },
    },
    -- It brings the moon much too close, and the moon was asleep.
    object.power {
      name = "Moonstruck", level = 80, strength = 97, volume = 88, sound = "FOGHORN BLAST", strike = 22, length = 66, mood = "gape",
      play = {
        tube = { { { 18, r = -14, sx = 1.2 }, { 23, r = 40, sx = 0.8, ease = "back" }, { 52 } }, m.shake(6, 20) },
        moon = { { { 4, show = true, s = 0.1, x = 40, y = -50, ease = "snap" }, { 22, s = 1.2, x = 40, y = 40, ease = "in" }, { 50 },
                   { 62, s = 0.05, x = 40, y = -60, show = false, ease = "in" } }, m.wobble(22, 50, { r = 14 }, 9) },
        bellow = { { 2, sy = 0.2 }, { 20 }, { 23, sy = 1.2 }, { 44 }, { 50, sy = 0.2 }, { 64 } },
        leftLeg = { { 21 }, { 24, r = 16 }, { 52 } }, rightLeg = { { 21 }, { 24, r = -16 }, { 52 } },
        star = m.spray { from = 22, count = 10, x = 110, y = -160, spread = 180, speed = 13, spin = 20 },
      },
    },
  },
}
