-- Something sparkling, kept cold for the interval.

local cue = require "town.buildings.theatre.cue"
local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 85,
  name = "Bottle on ice",
  powers = {
    -- The cork goes round the room and comes home.
    object.power {
      name = "Cheers!", level = 16, strength = 45, volume = 45, sound = "CORK POP", strike = 15, length = 52,
      mood = "laugh",
      play = {
        bottle = { m.shake(2, 14, 3), cue.hold(15, 20, { sy = 1.15, sx = 0.9 }, { sx = 1.3, sy = 0.88 }),
                   m.wobble(44, 51, { sy = 0.85 }) },
        cork = { m.spin(15, 44, 5, "linear"),
                 { { 14 }, { 18, x = 40, y = -100, s = 1.6, ease = "linear" }, { 25, x = 170, y = 80, ease = "linear" },
                   { 33, x = -170, y = -10, ease = "linear" }, { 39, x = -20, y = -100, ease = "linear" },
                   { 44, rest = true, ease = "in" } } },
        foam = { cue.enter(15, 42, { s = 0.1 }), m.wave({ sx = 1.1, sy = 0.94 }, 5) },
        bubble = m.spray { from = 16, to = 34, count = 12, x = 26, y = -190, spread = 130, speed = 6, gravity = 0.4 },
      },
    },
    -- The bottle grows fins and loops the loop.
    object.power {
      name = "Lift-off", level = 52, strength = 71, volume = 67, sound = "WHISTLE DIP", strike = 18, length = 64,
      mood = "gape",
      play = {
        bucket = { m.shake(4, 18), m.squash(18), m.wobble(55, 63, { sy = 0.75 }) },
        fins = m.pop(9, 56), exhaust = { m.pop(16, 52), m.wave({ sy = 1.2 }, 3) },
        bottle = { { { 14, y = -34, r = -14 }, { 17 }, { 22, y = -70 }, { 48 }, { 55, y = 0, r = 0, ease = "in" } },
                   function(frame)
                     local turn = math.min(math.max((frame - 20) / 28, 0), 1) * 2 * math.pi
                     return { x = 90 * (1 - math.cos(turn)), y = -60 * math.sin(turn), r = math.deg(turn) }
                   end },
        ice = m.spray { from = 18, y = -56, speed = 11, spread = 80, gravity = 1.3, life = 22, spin = 20, floor = 76 },
        puff = m.spray { from = 12, to = 22, y = -56, spread = 100, speed = 6 },
      },
    },
  },
}
