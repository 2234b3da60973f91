-- The cloakroom's stand: a coat, a hat, an umbrella and a fox stole.

local cue = require "town.buildings.theatre.cue"
local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 75,
  name = "Coat stand",
  powers = {
    -- The umbrella goes up indoors, and at once a gale blows it inside out.
    object.power {
      name = "Brolly good", level = 0, strength = 29, volume = 17, sound = "FABRIC FLAP", strike = 13, length = 52, mood = "sly",
      play = {
        umbrella = { { { 2 }, { 9, x = -34, y = -110, r = 180, s = 1.15 }, { 11 }, { 16, x = -44, y = -132, r = 165 }, { 40 },
                       { 51, rest = true } }, m.sway(16, 44, { r = 8 }, 5) },
        furled = m.hide(9, 43),
        gust = { m.show(10, 42), { { 10, x = 24 }, { 14, x = 0, ease = "out" }, { 42, x = -24 } }, m.wave({ skew = -5 }, 4) },
        canopy = { cue.enter(8, 46, { sx = 0.15 }), { { 10 }, { 13, morph = 1, ease = "out" }, { 52 } } },
        coat = { cue.hold(10, 40, { r = 34 }), m.sway(14, 44, { skew = 12 }, 4) }, stand = cue.hold(10, 40, { r = -7, y = -5 }),
        topper = { m.hop(11, 44, 56), m.spin(11, 44, -2) },
        drop = m.spray { from = 13, count = 9, x = -86, y = -200, spread = 100, speed = 10, gravity = 1, aim = true },
      },
    },
    -- The fox wakes, and makes off with somebody's pearls.
    object.power {
      name = "Stole the show", level = 25, strength = 54, volume = 32, sound = "BARK", strike = 14, length = 62, mood = "sly",
      play = {
        stole = { m.sway(2, 13, { r = 12, s = 1.2 }, 5), m.hide(13, 55), m.wobble(56, 61, { s = 1.2 }) },
        fox = { m.show(13, 55), m.hop(13, 21, 40), m.hop(21, 46, 16, 4), m.hop(46, 56, 50),
                { { 1, y = -116, s = 0.6 }, { 13 }, { 21, x = -90, y = 0, s = 1.15, ease = "linear" },
                  { 33, x = -220, ease = "out" },
                  { 35, sx = -1 }, { 46, x = -90, ease = "in" }, { 56, x = 0, y = -116, s = 0.6, ease = "linear" }, { 62 } } },
        forelegs = m.wave({ r = 44 }, 6), hindlegs = m.wave({ r = -44 }, 6), brush = m.wave({ r = 16 }, 8),
        pearls = m.wave({ r = 30 }, 7), stand = m.wobble(13, 40, { r = -4 }, 9), coat = m.wobble(13, 40, { r = -14 }, 9),
      },
    },
    -- The stand remembers the forest, and snatches at hats with its boughs.
    object.power {
      name = "Branching out", level = 70, strength = 85, volume = 61, sound = "WOODEN CREAKY OPEN", strike = 16, length = 66,
      play = {
        stand = { m.shake(3, 14, 3), { { 12, sy = 0.8 }, { 14, sy = 1 } }, m.hide(15, 57) },
        umbrella = cue.hold(15, 54, { x = -40, y = 28, r = -88 }),
        tree = { m.at { s = 0.8, x = -8 }, cue.enter(14, 62, { sx = 0.2, sy = 0.6 }), m.sway(20, 56, { skew = -8 }, 18) },
        boughLeft = { cue.enter(17, 58, { s = 0.3 }), cue.beat(24, 52, { r = 24, s = 1.1 }, 14) },
        boughRight = { cue.enter(19, 58, { s = 0.3 }), cue.beat(30, 54, { r = -16 }, 12) },
        hollow = cue.beat(22, 54, { sy = 0.4 }, 8),
        foliage = m.spray { from = 17, to = 40, count = 14, y = -220, spread = 110, speed = 8, gravity = 0.6, life = 22,
                            spin = 16 },
      },
    },
  },
}
