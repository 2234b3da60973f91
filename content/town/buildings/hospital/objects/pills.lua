-- A bottle of assorted pills.

local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 44,
  name = "Pill bottle",
  move = {
    type = "float", strength = 18, sound = "GLASS RATTLE", length = 8,
    play = {
      glassware = m.wave({ skew = 4 }, 4), cork = m.wave({ y = -3, r = 8 }, 8),
    },
  },
  powers = {
    -- The cork goes off and it fountains pills.
    object.power {
      name = "Shake well", level = 10, strength = 32, volume = 14, sound = "CORK POP", strike = 14, length = 46,
      mood = "gape",
      play = {
        glassware = m.squash(14, 0.25),
        cork = { { { 11, y = 18 }, { 14, y = 0 } }, m.throw(14, 42, { height = 110, r = 720 }) },
        ["red-pill"] = m.spray { from = 14, to = 26, count = 9, y = -80, spread = 28, speed = 12, gravity = 1.5, spin = 30,
                                 life = 19, floor = -8 },
        tablet = m.spray { from = 15, to = 26, count = 9, y = -80, spread = 34, speed = 12, gravity = 1.5, spin = 30,
                           life = 19, floor = -8, seed = 2 },
      },
    },
    -- The pills climb out joined up, as a centipede.
    object.power {
      name = "Side effects", level = 55, strength = 70, volume = 8, sound = "BUG SCUTTLE", strike = 16, length = 60,
      mood = "dizzy",
      play = {
        glassware = m.shake(2, 16),
        cork = { { 10 }, { 16, x = -50, y = -20, r = -140, ease = "out" }, { 22, x = -52, y = 78, r = -180, ease = "in" },
                 { 50 }, { 55, x = -20, y = -24, r = -60 } },
        segment = m.copies(6, function(n)
          return { { { 10, show = true, y = -60, s = 0.5 }, { 17, y = -66 - 18 * n, s = 1, ease = "back" }, { 47 },
                     { 54, y = -60, s = 0.5, show = false } },
                   m.sway(14, 52, { x = 6 * n, r = 22 }, 16, -n / 9) }
        end),
        bug = { { { 10, show = true, y = -70, s = 0.4 }, { 17, y = -200, s = 1.25, ease = "back" }, { 47 },
                  { 54, y = -70, s = 0.4, show = false } },
                m.sway(14, 52, { x = 42, r = 14 }, 16, -7 / 9) },
      },
    },
  },
}
