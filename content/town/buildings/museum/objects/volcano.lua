-- A plaster model of a volcano, with a village that ought to know better. It was retired for working too well.

local m = require "lib.motion"
local object = require "lib.object"

local HICCUPS = { 7, 17, 27 }

--- A cottage jumps off the board, runs `distance` and creeps home by frame `home`.
local function fleeing(distance, home)
  local lean = distance > 0 and 16 or -16
  return { { { 6 }, { 10, x = distance / 4, y = -30, s = 1.6, r = lean, ease = "out" }, { 14, x = distance / 2, y = 2, ease = "in" },
             { 24, x = distance }, { home - 12, r = 0 }, { home - 4, x = distance / 4 }, { home, rest = true } },
           m.sway(14, home - 4, { r = 12 }, 4) }
end

local function running(home) return { m.show(7, home - 2), m.wave({ sx = 0.5, skew = 24 }, 4, 0.25) } end

return object.define {
  id = 33,
  name = "Model volcano",
  move = { type = "slide", strength = 14, sound = "WHEEL SQUEAK RUMBLE 1", length = 10,
           play = { cone = m.wave({ skew = 8 }, 10), west = m.hop(1, 11, 10), east = m.hop(1, 11, 6, 2) } },
  powers = {
    -- It hiccups smoke rings, and the village does not wait to see what follows.
    object.power {
      name = "Evacuation", level = 5, strength = 37, volume = 22,
      sound = "STEAM HISS PUFF", strike = 10, length = 54, mood = "gape",
      play = {
        cone = { m.squash(HICCUPS[1], 0.3), m.sway(12, 34, { sy = 1.25, sx = 0.85 }, 9, 0.75) },
        smokeRing = m.copies(#HICCUPS, function(n)
          local at = HICCUPS[n]
          return { m.pop(at, at + 22), { { at, s = 0.6 }, { at + 22, y = -130, s = 1.35, r = n % 2 * 24 - 12, ease = "out" } } }
        end),
        puff = m.copies(#HICCUPS, function(n)
          return m.spray { from = HICCUPS[n], count = 3, y = -120, spread = 70, speed = 3, life = 10, size = 0.8, seed = n }
        end),
        west = fleeing(-100, 52), east = fleeing(100, 52), westLegs = running(52), eastLegs = running(52),
      },
    },
    -- The lava stands up in person, and ruins a marshmallow.
    object.power {
      name = "Hot temper", level = 30, strength = 65, volume = 63,
      sound = "FIRE BOIL", strike = 14, length = 64,
      play = {
        cone = { m.shake(2, 13, 3), m.squash(14, 0.35) }, icing = { { 14 }, { 40, sy = 1.35 }, { 56 } },
        lava = { m.pop(13, 59), m.sway(16, 56, { skew = 9, sy = 1.04 }, 14) }, roar = m.wave({ sy = 1.25 }, 5),
        leftArm = m.sway(15, 56, { r = 24 }, 8),
        rightArm = { { 15, r = 40 }, { 24 }, { 30, r = -14 }, { 36 }, { 40, r = 36, ease = "back" }, { 58 } },
        burnt = m.show(35, 59),
        west = fleeing(-70, 62), east = fleeing(70, 62), westLegs = running(62), eastLegs = running(62),
        flame = m.spray { from = 15, to = 40, count = 14, y = -120, spread = 100, speed = 11, gravity = 1, life = 17,
                          floor = -10 },
      },
    },
  },
}
