-- A swan carved in ice, on a draped stand.

local m = require "lib.motion"
local object = require "lib.object"
local p = require "town.buildings.ship.poses"

return object.define {
  id = 117,
  name = "Ice swan",
  powers = {
    -- It swoons, melts all over the cloth and pulls itself together.
    object.power {
      name = "Swan song", level = 20, strength = 48, volume = 37, sound = "GOOPY DROOP", strike = 16, length = 58, mood = "laugh",
      play = {
        neck = { { 4, r = 34 }, { 7 }, { 13, r = -38, ease = "in" }, { 42 }, { 50, r = 0, ease = "back" } },
        bill = p.drift(2, 6, 13, { r = -30 }),
        wing = p.hold(13, 42, { r = 24 }, { r = -30 }),
        swan = { { 7, sy = 1.08 }, { 15, sy = 0.8, sx = 1.1, ease = "in" }, { 42 }, { 55, rest = true, ease = "elastic" } },
        face = p.drift(9, 16, 42, { y = 4 }),
        melt = { m.show(8, 45), { { 8, sy = 0.1 }, { 18, sy = 1 }, { 41 }, { 46, sy = 0.1 } } },
        puddle = { m.show(10, 46), { { 10, sx = 0.2 }, { 18, sx = 1 }, { 41 }, { 46, sx = 0.2 } } },
        note = m.spray { from = 3, to = 26, count = 5, x = -60, y = -150, angle = -50, spread = 25, speed = 4, life = 18,
                         size = 1.6, spin = 4 },
        drop = m.spray { from = 8, to = 36, count = 9, y = -80, spread = 100, speed = 7, gravity = 1, aim = true, floor = -4 },
      },
    },
    -- It grows more necks than a swan should have, and breathes frost.
    object.power {
      name = "Cold snap", level = 60, strength = 83, volume = 68, sound = "GLASS CRACK", strike = 16, length = 62,
      play = {
        neck = m.copies(4, function(number)
          return { p.hold(14 + number, 50, { r = number * 36 - 86, s = 1.3, x = number * 5 }, { sy = 0.7 }),
                   m.sway(18, 52, { r = 10 }, 10, number / 3) }
        end),
        bill = { p.hold(16, 50, { r = -34 }), m.sway(18, 50, { r = 18 }, 6) }, icicles = m.show(16, 52), brow = m.show(14, 54),
        wing = { p.hold(16, 50, { s = 1.3, r = 34 }), m.sway(18, 50, { r = 16 }, 8) },
        shard = m.spray { from = 16, count = 10, y = -120, spread = 110, speed = 11, gravity = 0.6, spin = 20, life = 18 },
        sparkle = m.spray { from = 22, to = 46, count = 10, x = -110, y = -130, angle = -100, spread = 24, speed = 8 },
      },
    },
  },
}
