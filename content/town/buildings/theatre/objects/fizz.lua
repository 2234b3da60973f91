-- Something sparkling, kept cold for the interval.

local cue = require "town.buildings.theatre.cue"
local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 85,
  name = "Bottle on ice",
  powers = {
    -- It has been at its own contents, and reels about with hiccups.
    object.power {
      name = "One too many", level = 16, strength = 45, volume = 45, sound = "CORK POP", strike = 13, length = 56, mood = "dizzy",
      play = {
        bottle = { m.shake(2, 6, 3), m.hop(13, 43, 22, 3), m.sway(6, 52, { r = 24 }, 20) },
        cork = { m.hop(10, 46, 110), m.spin(10, 46, 3, "linear") }, partyHat = { m.pop(12, 52), m.wave({ r = 10 }, 6) },
        tipsy = m.orbit { from = 6, to = 50, count = 3, x = 6, y = -150, rx = 32, ry = 10, period = 14, size = 1.3 },
        all = m.sway(6, 54, { x = 26, skew = -16 }, 20),
        hiccup = m.copies(3, function(number)
          local from = 9 * number - 1
          return { m.pop(from, from + 14), { { 1, x = 30, y = -150, s = 0.9 + 0.15 * number }, { from },
                                             { from + 14, x = 70 * (number % 3) - 50, y = -220, ease = "out" }, { 56 } } }
        end),
        bubble = m.spray { from = 10, to = 38, count = 14, x = 22, y = -134, spread = 70, speed = 7, gravity = 0.2 },
      },
    },
    -- The bottle grows fins and loops the loop.
    object.power {
      name = "Lift-off", level = 52, strength = 71, volume = 67, sound = "WHISTLE DIP", strike = 18, length = 64,
      mood = "gape",
      play = {
        bucket = { m.shake(4, 18), m.squash(18), m.wobble(55, 63, { sy = 0.75 }) },
        fins = m.pop(7, 56), exhaust = { m.pop(12, 52), m.wave({ sy = 1.2 }, 3) },
        bottle = { { { 10, y = -34, r = -14 }, { 13 }, { 18, y = -70 }, { 48 }, { 55, y = 0, r = 0, ease = "in" } },
                   function(frame)
                     local turn = math.min(math.max((frame - 20) / 28, 0), 1) * 2 * math.pi
                     return { x = 90 * (1 - math.cos(turn)), y = -60 * math.sin(turn), r = math.deg(turn) }
                   end },
        ice = m.spray { from = 15, y = -56, speed = 11, spread = 80, gravity = 1.3, life = 22, spin = 20, floor = 76 },
        puff = m.spray { from = 9, to = 20, count = 5, y = -62, spread = 80, speed = 7, size = 0.8 },
      },
    },
  },
}
