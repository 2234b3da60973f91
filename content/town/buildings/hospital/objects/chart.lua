-- The optician's chart.

local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 50,
  name = "Eye chart",
  powers = {
    -- It rolls up, and comes down with a different test.
    object.power {
      name = "Read aloud", level = 0, strength = 34, volume = 20, sound = "CHALK WRITING", strike = 18, length = 52,
      mood = "sly",
      play = {
        sheet = { { 7, sy = 0.08, ease = "in" }, { 11 }, { 17, sy = 1.15, sx = 1.15, ease = "back" }, { 42 },
                  { 45, sy = 0.08, sx = 1 }, { 51, sy = 1, ease = "back" } },
        -- The blot takes the place of the big letters only, so that the small rows under it still say eye chart.
        ["big-letters"] = m.hide(8, 45),
        blot = { m.pop(12, 47), m.at { s = 0.6, y = -27 } },
        ["blot-face"] = { m.pop(15, 47), m.at { s = 0.6, y = -27 }, m.shake(20, 42, 1) },
      },
    },
    -- The letters fall off, and the chart tests you.
    object.power {
      name = "Look closer", level = 35, strength = 61, volume = 45, sound = "SHORT GHOST REACH", strike = 18, length = 60,
      play = {
        sheet = m.sway(2, 16, { skew = 10 }, 4),
        ["loose-z"] = m.spray { from = 8, count = 5, y = -70, spread = 80, speed = 5, gravity = 1.4, spin = 20,
                                life = 16 },
        ["loose-h"] = m.spray { from = 10, count = 4, y = -50, spread = 90, speed = 4, gravity = 1.4, spin = 20, life = 16,
                                seed = 1 },
        -- The eye opens at the top of the chart, over its letters' rows, so that the chart is still seen under it.
        eye = { { 11, show = true, y = -58, sy = 0.05, sx = 0.3 }, { 16, sx = 0.56 }, { 20, sy = 0.62, ease = "back" }, { 36 },
                { 38, sy = 0.05 }, { 41, sy = 0.62 }, { 50 }, { 53, sy = 0.05 },
                { 56, sx = 0.3, show = false } },
        iris = { { 23 }, { 25, x = -30 }, { 30 }, { 32, x = 30 }, { 37 }, { 38, x = 0 } },
        pupil = { { 41 }, { 44, sx = 0.25 }, { 52 } },
        face = { { 15 }, { 19, y = -14 }, { 50 } },
      },
    },
  },
}
