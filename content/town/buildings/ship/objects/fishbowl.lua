-- A small fish from a long way down, in a bowl.

local m = require "lib.motion"
local object = require "lib.object"
local p = require "town.buildings.ship.poses"

return object.define {
  id = 140,
  name = "Specimen bowl",
  powers = {
    -- It evolves all at once, socks and all, and goes for a stroll.
    object.power {
      name = "Sea legs", level = 10, strength = 43, volume = 34, sound = "PLUCK BOING", strike = 15, length = 54, mood = "gape",
      play = {
        tiddler = { { 5, x = -18 }, { 7, sx = -1 }, { 11, x = 10, s = 1.3 }, { 14, x = 0, y = -34, sx = 1, show = false },
                    { 47, show = true }, { 52, rest = true } },
        walker = { m.pop(13, 48), m.at { sx = -1 }, m.hop(24, 40, 10, 4),
                   { { 13 }, { 17, x = 30, y = 16, s = 0.8, ease = "out" }, { 24, x = 50, y = 164, ease = "in" },
                     { 39, x = 140, ease = "linear" }, { 44, x = 60, y = -20, ease = "out" }, { 48, x = 0, y = 20 } } },
        legs = m.copies(2, function(number) return m.sway(14, 46, { r = 38 }, 8, number / 2) end),
        fin = m.sway(14, 46, { r = 20 }, 4),
        bowl = m.wobble(15, 36, { sx = 1.14, sy = 0.86 }),
        drop = m.spray { from = 15, count = 8, y = -70, spread = 100, speed = 10, gravity = 1, aim = true },
      },
    },
    -- A pretty little light comes out first. The rest of the fish follows.
    object.power {
      name = "Night light", level = 60, strength = 83, volume = 64, sound = "DINO BITE", strike = 26, length = 64,
      play = {
        lure = { p.emerge(5, 52, { s = 0.1 }), m.sway(6, 24, { r = 10 }, 9), p.hold(24, 50, { x = -126, y = -6 }) },
        angler = { p.emerge(23, 50, { s = 0.2 }), p.hold(24, 50, { x = -120, y = 10, s = 1.2 }),
                   m.sway(28, 50, { x = 14, r = 6 }, 11) },
        jaw = { { 23, r = -24 }, { 27, r = 6, ease = "in" }, { 33, r = -24 }, { 37, r = 6, ease = "in" }, { 43, r = -24 },
                { 47, r = 6, ease = "in" } },
        face = { p.hold(24, 50, { x = -20, y = 32 }), m.sway(28, 50, { x = 13, y = 2 }, 11) },
        rudder = m.sway(24, 52, { r = 16 }, 6),
        tiddler = m.hide(4, 56), bowl = m.squash(24), bubble = m.spray { from = 20, to = 34, count = 8, x = 40, y = -96, spread = 40, speed = 5 },
      },
    },
  },
}
