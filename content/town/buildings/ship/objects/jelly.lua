-- The pudding, turned out of a castle mould.

local m = require "lib.motion"
local object = require "lib.object"
local p = require "town.buildings.ship.poses"

return object.define {
  id = 115,
  name = "Raspberry jelly",
  move = { type = "float", strength = 10, sound = "BUBBLES", length = 10,
           play = { jelly = m.wave({ skew = 12 }, 10), top = m.wave({ skew = 14 }, 10, 0.8) } },
  powers = {
    -- It leaps off the dish in three courses, and lands in them one by one.
    object.power {
      name = "Wobble", level = 0, strength = 30, volume = 18, sound = "PLOP WOBBLE", strike = 11, length = 48, mood = "laugh",
      play = {
        jelly = { { { 8, sy = 0.5, sx = 1.35 }, { 12, sy = 1.3, sx = 0.8, y = -30, ease = "out" }, { 17, y = -46, sy = 1, sx = 1 }, { 23, y = 0, ease = "in" } },
                  m.wobble(23, 47, { sy = 0.6, skew = 20 }, 7) },
        top = { m.hop(10, 28, 60), m.spin(10, 27, 1) }, cherry = m.hop(27, 42, 70),
      },
    },
    -- It takes to the air, trailing stings.
    object.power {
      name = "Jellyfish", level = 40, strength = 61, volume = 47, sound = "ELECTRIC FIZZLE", strike = 18, length = 60,
      play = {
        jelly = { p.hold(16, 50, { y = -92, s = 1.4 }, { sy = 0.6 }), m.sway(18, 50, { sx = 1.14, sy = 0.88, y = 8, x = 14 }, 14) },
        stingers = { p.emerge(17, 48, { sy = 0.1 }), { { 18 }, { 25, morph = 1 }, { 32, morph = 0 }, { 39, morph = 1 }, { 46, morph = 0 } } },
        top = p.hold(16, 50, { sy = 0.6, sx = 1.2 }),
        bolt = m.spray { from = 18, to = 44, count = 10, y = -40, angle = 180, spread = 120, speed = 9, life = 9, aim = true },
      },
    },
  },
}
