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
        stone = { { 12, r = -7, sy = 1.08 }, { 15 }, { 26, r = 91, sy = 1, ease = "in" }, { 29, r = 85, ease = "out" },
                  { 32, r = 91, ease = "in" },
                  { 52 }, { 64, r = 0, ease = "back" } },
        leftArm = { m.pop(3, 28), m.sway(3, 26, { r = -20 }, 20) }, rightArm = { m.pop(3, 24), m.sway(3, 26, { r = 20 }, 20) },
        nightcap = m.pop(7, 64),
        puff = m.copies(4, function(n)
          return m.spray { from = 25, count = 2, x = 50 * n + 10, y = -10, spread = 120, speed = 5, size = 1.2, seed = n }
        end),
        snore = m.spray { from = 32, to = 44, count = 4, x = 180, y = -76, angle = 10, spread = 10, speed = 5, life = 16,
                          size = 1.4 },
      },
    },
  },
}
