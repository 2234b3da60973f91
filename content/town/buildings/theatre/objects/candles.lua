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
    -- The flames hop off their wicks as imps, and play leapfrog on the floor.
    object.power {
      name = "Lights out", level = 5, strength = 36, volume = 22, sound = "WHISTLE HOP", strike = 12, length = 58, mood = "laugh",
      play = {
        stick = m.squash(12, 0.14), lightLeft = m.hide(8, 53), lightTop = m.hide(8, 53), lightRight = m.hide(8, 53),
        impLegs = m.wave({ sx = 1.5, sy = 0.8 }, 5),
        imp = m.copies(3, function(number)
          local wickX, wickY = 38 * (2 - number), number == 2 and -152 or -138
          local function at(frame, place) return { frame, x = 60 + 64 * (place % 3), y = 0, s = 1, ease = "linear" } end
          local leap = 8 * number + 13
          return { m.show(8, 53), m.hop(8, 19, 70), m.hop(leap, leap + 8, 90), m.hop(45, 54, 60), m.wave({ skew = 10 }, 6),
                   { { 1, x = wickX, y = wickY, s = 0.4 }, { 8 }, at(19, 3 - number), at(29, 4 - number), at(37, 5 - number),
                     at(45, 6 - number), { 54, x = wickX, y = wickY, s = 0.4, ease = "linear" }, { 58 } } }
        end),
        puff = m.spray { from = 13, to = 34, count = 6, y = -156, spread = 40, speed = 4, size = 0.6 },
      },
    },
    -- The three flames run together into a very old one, who shakes her stick at a young one.
    object.power {
      name = "Old flame", level = 34, strength = 61, volume = 45, sound = "FIRE BOIL", strike = 18, length = 60,
      play = {
        lightLeft = { { 8, s = 2 }, { 16, x = 38, y = -30 }, { 18, s = 0.1 }, { 50 } },
        lightRight = { { 8, s = 2 }, { 16, x = -38, y = -30 }, { 18, s = 0.1 }, { 50 } },
        lightTop = { { 12, s = 2.4 }, { 18, s = 0.1 }, { 50 } }, tapers = cue.hold(18, 48, { sy = 0.6 }),
        granny = { cue.enter(17, 54, { s = 0.1 }), m.at { y = 12 }, cue.hold(28, 42, { r = 16 }), m.wave({ skew = 3 }, 5) },
        cane = cue.beat(22, 50, { r = 38 }, 7), scold = cue.beat(20, 50, { sy = 0.3 }, 4),
        bun = m.wave({ skew = 14, sy = 1.15 }, 5), grannyHead = m.wave({ r = 5 }, 7),
        -- The young one she scolds: a little flame hopping about on the floor under her stick
        impLegs = m.wave({ sx = 1.5, sy = 0.8 }, 5),
        imp = { m.pop(12, 52), m.hop(12, 52, 18, 6), m.wave({ skew = 10 }, 6), m.at { x = 66, s = 1.15 } },
      },
    },
  },
}
