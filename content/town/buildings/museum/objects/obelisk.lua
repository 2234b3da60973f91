-- The pharaoh's own monument. Its last power is timed with specials/pharaoh.lua.

local m = require "lib.motion"
local object = require "lib.object"

--- A glyph jumps down to the floor, grows, struts out by `x` and comes back.
local function strutting(start, x, drop)
  return { { { start }, { start + 7, x = x / 2, y = drop, s = 1.7, ease = "back" }, { 30, x = x }, { 40, x = x / 2 },
           { 47, rest = true } },
           m.hop(start + 7, 40, 14, 4), m.sway(start + 7, 40, { r = 14 }, 7) }
end

return object.define {
  id = 9,
  name = "Obelisk",
  powers = {
    -- The carvings climb down and dance.
    object.power {
      name = "Small print", level = 10, strength = 43, volume = 36, sound = "BONGO", strike = 10, length = 52, mood = "gape",
      play = {
        stone = m.wobble(2, 16, { skew = 5 }, 4),
        walker = strutting(7, 90, 8), beetle = strutting(9, -90, 64), bird = strutting(11, 70, -10),
      },
    },
    -- After three thousand years on its feet it yawns, puts on a nightcap and lies down.
    object.power {
      name = "Forty winks", level = 50, strength = 80, volume = 76, sound = "SANDBAG HIT", strike = 26, length = 70,
      mood = "squint",
      play = {
        stone = { { 12, r = -7, sy = 1.08 }, { 15 }, { 26, r = 85, y = 12, sy = 1, ease = "in" }, { 29, r = 81, ease = "out" },
                  { 32, r = 85, ease = "in" },
                  { 52 }, { 64, r = 0, y = 0, ease = "back" } },
        leftArm = { m.pop(3, 22), m.sway(3, 20, { r = -20 }, 20) }, rightArm = { m.pop(3, 20), m.sway(3, 20, { r = 20 }, 20) },
        nightcap = m.pop(7, 64), pillow = { m.show(20, 60), { { 20, s = 0.3 }, { 25, s = 1, ease = "back" }, { 56 }, { 60, s = 0.3 } } },
        puff = m.copies(2, function(n)
          return m.spray { from = 25, count = 2, x = 60 * n + 20, y = -6, spread = 100, speed = 4, size = 0.8, seed = n }
        end),
        snore = m.spray { from = 20, to = 42, count = 4, x = 250, y = -90, angle = 20, spread = 8, speed = 3, life = 18,
                          size = 2.2 },
      },
    },
  },
}
