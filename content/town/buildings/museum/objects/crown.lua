-- The crown jewels.

local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 31,
  name = "Crown",
  move = { type = "float", strength = 13, sound = "GLASS RATTLE", length = 16,
           play = { crown = { m.hop(1, 17, 12), m.wave({ r = 8 }, 16) }, cushion = m.wave({ skew = 10 }, 8) } },
  powers = {
    -- The prince is under it, and wants a kiss.
    object.power {
      name = "Kiss me", level = 15, strength = 46, volume = 36, sound = "PLOP WOBBLE", strike = 11, length = 50, mood = "laugh",
      play = {
        crown = { m.hop(2, 9, 6, 2), { { 9 }, { 13, y = -43, s = 0.65, r = 8, ease = "back" }, { 42 }, { 47, rest = true } } },
        frog = m.pop(10, 46), throat = m.sway(12, 26, { s = 1.5 }, 7),
        lips = { m.pop(10, 42), m.sway(12, 42, { sx = 0.7, sy = 1.3 }, 6) },
        heart = m.spray { from = 13, to = 33, count = 7, y = -104, spread = 70, speed = 4, life = 12, size = 1.3 },
      },
    },
    -- The crown is the roof of a roundabout, and its horses have been going round for far too long.
    object.power {
      name = "Merry monarch", level = 70, strength = 85, volume = 51,
      sound = "EVIL MUSIC", strike = 14, length = 64, mood = "laugh",
      play = {
        crown = { { 10, sy = 0.75, sx = 1.15 }, { 15, y = -15, sx = 1, sy = 1, ease = "back" }, { 55 }, { 61, rest = true } },
        face = { { 11 }, { 12, z = 3 }, { 58 } }, cushion = m.hide(14, 56),
        roundabout = { m.pop(11, 60), m.at { s = 0.94 }, m.sway(30, 58, { r = 7 }, 10) }, canopy = m.at { z = 2 },
        ride = m.copies(4, function(n)
          return function(frame)
            local angle = frame * frame / 260 + n * math.pi / 2
            local near = math.cos(angle)
            return { x = 76 * math.sin(angle), sx = near > 0 and 1 or -1, s = 0.92 + 0.1 * near, z = near > 0 and 1 or -1 }
          end
        end),
        steed = m.wave({ y = 9, r = 10 }, 9),
        note = m.spray { from = 15, to = 44, count = 10, x = 104, y = -70, angle = 95, spread = 30, speed = 7 },
      },
    },
  },
}
