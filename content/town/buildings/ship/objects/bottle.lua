-- The captain's first command, kept in a bottle. She has not forgiven him.

local m = require "lib.motion"
local object = require "lib.object"
local p = require "town.buildings.ship.poses"

return object.define {
  id = 127,
  name = "Ship in a bottle",
  powers = {
    -- The cork goes round the cabin and home again.
    object.power {
      name = "Uncork", level = 0, strength = 31, volume = 31, sound = "CORK POP", strike = 13, length = 44, mood = "gape",
      play = {
        bottle = { { 11, sy = 1.3, sx = 0.9 }, { 14, sy = 0.9, sx = 1.1, x = -12 }, { 24, rest = true, ease = "elastic" } },
        cork = { { 12, x = 5 }, { 17, x = 200, y = -40, r = 200, s = 1.4, ease = "linear" }, { 22, x = 60, y = -160, r = 400, ease = "linear" },
                 { 27, x = -200, y = -50, r = 600, ease = "linear" }, { 33, x = 60, y = 0, r = 720, ease = "linear" }, { 37, x = 0, s = 1 }, { 44 } },
        model = m.wobble(13, 42, { r = 20 }, 9), puff = m.spray { from = 13, count = 4, x = 76, y = -44, angle = 90, spread = 40, size = 0.8 },
      },
    },
    -- Her weather gets out.
    object.power {
      name = "Squall", level = 25, strength = 55, volume = 55, sound = "THUNDER STRIKE", strike = 16, length = 56, mood = "dizzy",
      play = {
        cork = p.hold(8, 48, { x = 20, y = 34, r = 90 }), bottle = m.sway(4, 50, { r = 14 }, 14), sea = m.sway(4, 50, { sy = 1.7, skew = 20 }, 7),
        model = { m.hop(16, 44, 12, 2), m.sway(4, 50, { r = 34 }, 14) },
        squall = { p.emerge(14, 44, { s = 0.1 }), m.shake(16, 44, 3) }, surge = p.emerge(20, 42, { s = 0.1 }),
        bolt = m.spray { from = 16, to = 40, count = 7, y = -120, spread = 130, speed = 11, life = 9, aim = true, size = 1.3 },
      },
    },
    -- She sails out at last, and fires on her captain.
    object.power {
      name = "Mutiny", level = 55, strength = 83, volume = 78, sound = "SMASH CRACK", strike = 32, length = 68,
      play = {
        cork = p.hold(7, 60, { x = 20, y = 34, r = 90 }), bottle = p.hold(32, 50, { x = -16, r = -8 }),
        model = { { 5 }, { 11, x = 62, y = -10, s = 0.5, ease = "in" }, { 12, show = false }, { 58, show = true }, { 65, rest = true } },
        surge = p.emerge(11, 54, { s = 0.1 }),
        flagship = { m.show(11, 58), { { 11, x = 64, y = -14, s = 0.2 }, { 19, x = 74, y = -34, s = 1, ease = "back" }, { 31, r = 22, x = 60 },
                                       { 34, r = -24, x = 30, ease = "out" }, { 50, r = 0, x = 70, ease = "elastic" }, { 58, x = 64, y = -14, s = 0.2 } } },
        gun = p.hold(32, 34, { x = -10 }, { s = 1.4 }),
        shot = { m.at { x = 110, y = -40 }, m.throw(32, 40, { x = 220, y = 100, height = 1 }) },
        puff = m.spray { from = 32, count = 6, x = 118, y = -46, angle = 60, spread = 70, speed = 4 },
      },
    },
  },
}
