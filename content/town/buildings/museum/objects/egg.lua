-- An egg that is long overdue.

local m = require "lib.motion"
local object = require "lib.object"

local DASH = { { 8 }, { 11, y = -36, ease = "back" }, { 20, x = -90, r = -10 }, { 32, x = 70, r = 10 }, { 42, x = 0, r = 0 },
               { 47, y = 0, ease = "in" } }

return object.define {
  id = 6,
  name = "Dinosaur egg",
  move = { type = "slide", strength = 10, sound = "CUTE WOODEN SCUTTLE", length = 10,
           play = { shell = m.wave({ r = 14 }, 10), cap = m.hop(1, 10, 7, 2) } },
  powers = {
    -- Only the legs hatch, and they cannot see where they are going.
    object.power {
      name = "Runny egg", level = 5, strength = 36, volume = 22, sound = "BUG SCUTTLE", strike = 10, length = 54, mood = "laugh",
      play = {
        shell = { DASH, m.wobble(2, 10, { r = 10 }, 4) }, legs = { DASH, m.pop(9, 48) },
        leftLeg = m.sway(11, 43, { r = 40 }, 5), rightLeg = m.sway(11, 43, { r = -40 }, 5),
        cap = m.hop(12, 42, 8, 6),
      },
    },
    -- The rest hatches, far bigger than the egg, and bawls.
    object.power {
      name = "Big baby", level = 40, strength = 63, volume = 62, sound = "GIRL SCREAM", strike = 15, length = 58, mood = "dizzy",
      play = {
        shell = m.squash(15),
        cap = { m.hop(2, 12, 9, 3), { { 13 }, { 18, y = -134, r = -14, s = 0.8, ease = "back" }, { 48 },
                { 53, rest = true, ease = "in" } },
                m.sway(18, 48, { x = 16, r = 8 }, 12) },
        baby = { m.pop(14, 52), m.sway(18, 48, { r = 8 }, 12) },
        wail = m.wave({ sy = 1.15 }, 4),
        drop = { copies = {
          m.spray { from = 18, to = 40, x = -36, y = -152, angle = -55, spread = 12, gravity = 1.3, speed = 8, aim = true },
          m.spray { from = 18, to = 40, x = 36, y = -152, angle = 55, spread = 12, gravity = 1.3, speed = 8, aim = true },
        } },
      },
    },
  },
}
