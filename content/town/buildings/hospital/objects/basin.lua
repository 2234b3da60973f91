-- The basin where the surgeons scrub, with their gloves left over the rim.

local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 57,
  name = "Scrubbing basin",
  powers = {
    -- The gloves fill out, wash each other and reach for a patient.
    object.power {
      name = "Scrub up", level = 0, strength = 36, volume = 32, sound = "STRETCH SNAP", strike = 10, length = 54,
      mood = "sly",
      play = {
        tap = m.sway(2, 12, { sx = 0.3 }, 4), stream = { m.show(6, 34), m.sway(6, 34, { sx = 1.4 }, 3) },
        ["left-glove"] = { { { 9, y = -14, r = 100 }, { 14, x = -14, y = -16, r = 250, s = 1.3, ease = "back" }, { 30 },
                             { 35, x = -20, y = -24, r = 150, s = 1.7, ease = "back" }, { 45 } },
                           m.sway(14, 46, { r = 14, y = 5 }, 4) },
        ["right-glove"] = { { { 9, y = -14, r = -100 }, { 14, x = 14, y = -16, r = -250, s = 1.3, ease = "back" }, { 30 },
                              { 35, x = 20, y = -24, r = -150, s = 1.7, ease = "back" }, { 45 } },
                            m.sway(14, 46, { r = 14, y = -5 }, 4) },
        bubble = m.spray { from = 14, to = 34, count = 14, y = -110, spread = 70, speed = 4, size = 1.3, life = 18 },
      },
    },
    -- A fin goes round the bowl, and the surgeon surfaces.
    object.power {
      name = "Deep end", level = 55, strength = 92, volume = 100, sound = "MERMAID SPLASH", strike = 28, length = 64,
      play = {
        fin = { { 3, show = true, x = 30, sy = 0.1 }, { 6, sy = 1 }, { 12, x = -28 }, { 14, sx = -1 }, { 20, x = 24 },
                { 24, sy = 0.1, show = false } },
        shark = { { 26, show = true, sy = 0.1, sx = 0.8 }, { 31, sy = 1.1, sx = 1.15, ease = "back" }, { 38, r = 20 },
                  { 46, r = -14 }, { 52, r = 0 },
                  { 58, sy = 0.1, sx = 0.8, show = false, ease = "in" } },
        jaws = { { 34 }, { 38, sy = 0.3, ease = "in" }, { 42, sy = 1.1 }, { 46, sy = 0.3, ease = "in" }, { 50, sy = 1 } },
        bowl = m.squash(28),
        -- The basin's brass tap stays in front of the shark, still running, so that it is seen to come out of a basin.
        spout = { { 25, z = 1 }, { 58, z = 0 } }, stream = { m.show(25, 57), { { 25, z = 1 }, { 57, z = 0 } } },
        ["left-glove"] = { { 27 }, { 32, x = -44, y = -20, r = 130, s = 1.3, ease = "out" }, { 52 }, { 59, rest = true } },
        ["right-glove"] = { { 27 }, { 32, x = 44, y = -20, r = -130, s = 1.3, ease = "out" }, { 52 },
                            { 59, rest = true } },
        drop = m.spray { from = 29, count = 14, y = -90, spread = 80, speed = 13, gravity = 1.4, aim = true, size = 1.3,
                         life = 16 },
      },
    },
  },
}
