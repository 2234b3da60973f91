-- A temple cat in green glaze.

local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 10,
  name = "Cat statue",
  move = { type = "slide", strength = 10, sound = "CLUNKY ROTATE", length = 16,
           play = { tail = m.wave({ r = 24 }, 16), head = m.wave({ x = 7 }, 8) } },
  powers = {
    -- It heaves, and brings up beetles.
    object.power {
      name = "Hairball", level = 15, strength = 46, volume = 28, sound = "GOOPY DROOP", strike = 18, length = 54, mood = "squint",
      play = {
        cat = { { 5, sy = 0.85, r = -8 }, { 8, sy = 1.1, r = 4 }, { 11, sy = 0.8, r = -10 }, { 15, sy = 1.2, r = 8 },
                { 18, sy = 0.95, r = -22 }, { 36 } },
        head = { { 15, s = 1.25 }, { 18, r = -10 }, { 36 } }, mouth = m.pop(15, 38), tail = m.sway(16, 44, { r = 20 }, 4),
        scarab = m.spray { from = 14, to = 30, count = 10, x = -34, y = -62, angle = -92, spread = 20, speed = 10, gravity = 1.4,
                           floor = -10, life = 22, size = 1.4 },
      },
    },
    -- All its lives come out at once, like a peacock's tail.
    object.power {
      name = "Nine lives", level = 45, strength = 66, volume = 58, sound = "CAT MIAOW", strike = 13, length = 56,
      play = {
        cat = m.squash(13, 0.25), mouth = m.pop(12, 46), head = m.sway(14, 46, { r = 12 }, 16),
        spirit = m.copies(9, function(n)
          local angle = 21 * (n - 5)
          return { m.pop(9 + n, 44 + n // 2), m.sway(14, 48, { r = 8, sy = 1.12 }, 12, n / 9),
                   m.at { r = angle, s = 1.3, x = 50 * math.sin(math.rad(angle)), y = -14 - 50 * math.cos(math.rad(angle)) } }
        end),
      },
    },
  },
}
