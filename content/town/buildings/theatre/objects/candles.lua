-- The candelabra by which the organist reads his music.

local cue = require "town.buildings.theatre.cue"
local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 104,
  name = "Candelabra",
  body = { -46, -156, 92, 156 },
  move = {
    type = "float", strength = 15, sound = "METAL RATTLE 2", length = 8,
    play = { lightLeft = m.wave({ skew = 30, sy = 1.3 }, 8), lightTop = m.wave({ skew = 30, sy = 1.3 }, 8, 0.3),
             lightRight = m.wave({ skew = 30, sy = 1.3 }, 8, 0.6), stick = m.wave({ r = 2 }, 8) },
  },
  powers = {
    -- The flames hop off their wicks and play leapfrog on the floor.
    object.power {
      name = "Lights out", level = 5, strength = 36, volume = 22, sound = "WHISTLE HOP", strike = 12, length = 56, mood = "gape",
      play = {
        stick = m.squash(12, 0.14),
        lightLeft = { { { 11 }, { 19, x = 100, y = 143, s = 2.2 }, { 42, x = 210, ease = "linear" }, { 52, rest = true } },
                      m.hop(11, 52, 60, 4) },
        lightTop = { { { 13 }, { 21, x = 120, y = 157, s = 2.2 }, { 43, x = 60, ease = "linear" }, { 53, rest = true } },
                     m.hop(13, 53, 80, 3) },
        lightRight = { { { 15 }, { 23, x = 130, y = 143, s = 2.2 }, { 44, x = 80, ease = "linear" }, { 54, rest = true } },
                       m.hop(15, 54, 44, 5) },
        puff = m.spray { from = 14, to = 34, count = 6, y = -156, spread = 40, speed = 4, size = 0.6 },
      },
    },
    -- The three flames run together into a great moth.
    object.power {
      name = "Old flame", level = 34, strength = 61, volume = 45, sound = "FIRE BOIL", strike = 18, length = 60,
      play = {
        lightLeft = { { 8, s = 2 }, { 16, x = 38, y = -30 }, { 18, s = 0.1 }, { 50 } },
        lightRight = { { 8, s = 2 }, { 16, x = -38, y = -30 }, { 18, s = 0.1 }, { 50 } },
        lightTop = { { 12, s = 2.4 }, { 18, s = 0.1 }, { 50 } }, tapers = cue.hold(22, 48, { sy = 0.6 }),
        moth = { cue.enter(17, 54, { s = 0.1 }),
                 { { 22 }, { 32, x = 110, y = -30, r = 20 }, { 42, x = 50, y = 40, r = -16 }, { 50, rest = true } } },
        mothWings = cue.beat(20, 50, { sx = 0.45 }, 6),
        flame = m.spray { from = 18, to = 40, count = 10, x = 40, y = -190, spread = 150, speed = 9, gravity = 0.6 },
      },
    },
  },
}
