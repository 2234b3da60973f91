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
        cork = { { 12, x = 5 }, { 17, x = 200, y = -40, r = 200, s = 1.4, ease = "linear" },
                 { 22, x = 60, y = -160, r = 400, ease = "linear" },
                 { 27, x = -200, y = -50, r = 600, ease = "linear" }, { 33, x = 60, y = 0, r = 720, ease = "linear" },
                 { 37, x = 0, s = 1 }, { 44 } },
        model = m.wobble(13, 42, { r = 20 }, 9),
        puff = m.spray { from = 13, count = 6, x = 76, y = -44, angle = 90, spread = 50, size = 1.4 },
      },
    },
    -- She has left her captain a message in the bottle.
    object.power {
      name = "Last warning", level = 25, strength = 55, volume = 55, sound = "EVIL MUSIC", strike = 16, length = 56, mood = "sly",
      play = {
        cork = p.hold(8, 49, { x = 20, y = 34, r = 90 }), bottle = m.squash(16, 0.14),
        sea = m.sway(4, 50, { sy = 1.7, skew = 20 }, 7),
        model = { m.hop(16, 44, 8, 3), m.sway(4, 50, { r = 24 }, 14) },
        letter = { p.emerge(12, 46, { s = 0.1 }), m.sway(18, 46, { r = 4 }, 14) },
        sheet = { { 1, sy = 0.12 }, { 13 }, { 18, sy = 1, ease = "back" }, { 43 }, { 47, sy = 0.12 } },
        seal = { m.pop(22, 46), m.sway(24, 44, { r = 16, s = 1.2 }, 6) },
      },
    },
    -- She sails out at last, and fires on her captain.
    object.power {
      name = "Mutiny", level = 55, strength = 92, volume = 100, sound = "SMASH CRACK", strike = 32, length = 68,
      play = {
        cork = p.hold(7, 60, { x = 20, y = 34, r = 90 }), bottle = p.hold(32, 50, { x = -16, r = -8 }),
        model = { { 5 }, { 11, x = 62, y = -10, s = 0.5, ease = "in" }, { 12, show = false }, { 58, show = true },
                  { 65, rest = true } },
        surge = p.emerge(11, 54, { s = 0.1 }),
        flagship = { m.show(11, 58),
                     { { 11, x = 64, y = -14, s = 0.2 }, { 19, x = 74, y = -34, s = 1, ease = "back" }, { 31, r = 22, x = 60 },
                                       { 34, r = -24, x = 30, ease = "out" }, { 50, r = 0, x = 70, ease = "elastic" },
                                       { 58, x = 64, y = -14, s = 0.2 } } },
        gun = p.hold(32, 34, { x = -10 }, { s = 1.4 }),
        flash = m.pop(31, 37),
        shot = { m.at { x = 110, y = -40 }, m.throw(31, 40, { x = 220, y = 100, height = 1 }) },
        puff = m.spray { from = 33, count = 4, x = 118, y = -46, angle = 60, spread = 70, speed = 4 },
      },
    },
  },
}
