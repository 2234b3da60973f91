-- A pot of face powder and its puff.

local cue = require "town.buildings.theatre.cue"
local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 92,
  name = "Powder puff",
  move = {
    type = "float", strength = 8, sound = "FABRIC FLAP", length = 14,
    play = { fluff = m.hop(1, 15, 16, 2), cloud = m.spray { from = 1, to = 6, count = 3, y = -44, spread = 120, speed = 6,
                                                            life = 8, size = 0.4 } },
  },
  powers = {
    -- The puff tickles the pot until it sneezes.
    object.power {
      name = "Atishoo", level = 3, strength = 34, volume = 34, sound = "SNEEZE", strike = 20, length = 50, mood = "gape",
      play = {
        pot = { { 7, r = 8, sy = 1.1 }, { 10, r = 3 }, { 17, r = 20, sy = 1.3 },
                { 20, r = -20, sy = 0.8, sx = 1.2, ease = "in" }, { 40, rest = true, ease = "elastic" } },
        fluff = { m.shake(2, 18, 4), m.hop(20, 42, 110), m.spin(20, 42, 2, "linear"), m.wobble(42, 49, { sy = 0.7 }) },
        cloud = m.spray { from = 20, to = 24, count = 11, y = -44, angle = -40, spread = 75, speed = 8, life = 20, spin = 3,
                          size = 1.2 },
      },
    },
    -- The puff hops down as a furious poodle.
    object.power {
      name = "Best in show", level = 36, strength = 60, volume = 54, sound = "BARK", strike = 22, length = 62,
      play = {
        poodle = m.pop(9, 56), snout = { m.pop(11, 55), cue.beat(20, 44, { r = 20 }, 6) },
        snoutJaw = cue.beat(20, 44, { r = -40 }, 6),
        fluff = { m.hop(12, 21, 40), m.hop(22, 46, 16, 4), m.hop(47, 57, 50),
                  { { 8, y = -30, s = 1.2 }, { 12 }, { 21, x = -50, y = 46, s = 1.5 }, { 44, x = -130 }, { 47, sx = -1 },
                    { 57, x = 0, y = 0, s = 1 }, { 60, sx = 1 } } },
        pot = m.wobble(12, 30, { r = 14 }), cloud = m.spray { from = 8, count = 6, y = -70, spread = 140, speed = 7,
                                                              life = 11, size = 0.7 },
      },
    },
  },
}
