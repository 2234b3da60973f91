-- The apothecary's leeches, who have not been fed.

local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 43,
  name = "Jar of leeches",
  powers = {
    -- Three of them lift the lid and look round.
    object.power {
      name = "Peep", level = 0, strength = 33, volume = 20, sound = "PLOP WOBBLE", strike = 14, length = 46,
      mood = "sly",
      play = {
        lid = { { { 6, y = -5, r = 5 }, { 10, y = 0, r = 0 }, { 15, y = -54, ease = "back" }, { 36 },
                  { 41, rest = true, ease = "in" } }, m.sway(16, 36, { r = 10 }, 14) },
        peeper = m.copies(3, function(n)
          return { m.pop(10 + n, 41), m.at { x = 13 * (n - 2), r = 30 * (n - 2) },
                   m.sway(16, 36, { skew = 16 }, 14, n / 5) }
        end),
        swimmers = m.hide(12, 40),
      },
    },
    -- They leap out in turn, somersault and dive back in.
    object.power {
      name = "High dive", level = 25, strength = 56, volume = 42, sound = "MERMAID SPLASH", strike = 14, length = 56,
      mood = "laugh",
      play = {
        jar = { m.squash(14), m.sway(26, 50, { sy = 0.93 }, 4) },
        -- The lid is off early, so that at the strike the first diver is high over the jar, turning, and the next
        -- on its way up.
        lid = { { 3 }, { 9, x = 50, y = -36, r = 200, ease = "out" }, { 17, x = 66, y = 70, r = 360, ease = "in" },
                { 46 }, { 51, x = 30, y = -30 }, { 55, x = 0, y = 0, ease = "in" },
                { 56, r = 0, ease = "snap" } },
        diver = m.copies(6, function(n)
          local side, from = n % 2 * 2 - 1, 4 + 4 * n
          return { m.throw(from, from + 20, { height = 90, r = 540 * side }), m.at { y = -76 },
                   function(frame) return { x = side * 64 * math.sin((frame - from) / 20 * math.pi) } end }
        end),
        drop = m.spray { from = 14, to = 44, count = 12, y = -74, gravity = 1, speed = 8, aim = true, size = 0.8 },
        swimmers = m.hide(7, 46), face = { { 8 }, { 12, y = 10, ease = "out" }, { 46 }, { 51, y = 0 } },
      },
    },
    -- The biggest comes out with its napkin on.
    object.power {
      name = "Dinner time", level = 75, strength = 90, volume = 68, sound = "SQUISHY TENTACLE", strike = 18, length = 62,
      play = {
        jar = { m.sway(2, 16, { sx = 1.16, sy = 0.9 }, 5), m.wobble(54, 61, { sy = 0.85 }) },
        giant = { { 14, show = true, s = 0.2 }, { 19, s = 1.02, ease = "back" }, { 24, r = -14 },
                  { 28, r = 32, s = 1.15, ease = "in" }, { 36, r = -14, s = 1.02 },
                  { 40, r = 32, s = 1.15, ease = "in" }, { 48, r = 0, s = 1.02 },
                  { 55, s = 0.15, show = false, ease = "in" } },
        sucker = m.sway(18, 50, { s = 1.2 }, 6), fork = m.sway(18, 50, { r = 20 }, 5),
        lid = { m.throw(15, 55, { height = 150, r = -720 }), { { 16, z = -1 }, { 54, z = 0 } } }, swimmers = m.hide(15, 54),
      },
    },
  },
}
