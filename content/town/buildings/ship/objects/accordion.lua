-- The band's accordion, put down for the interval.

local m = require "lib.motion"
local object = require "lib.object"
local p = require "town.buildings.ship.poses"

return object.define {
  id = 116,
  name = "Accordion",
  move = { type = "float", strength = 10, sound = "WOODEN CLACK RATTLE", length = 14,
           play = { bellows = m.wave({ sx = 1.25 }, 14), bass = m.wave({ x = -7 }, 14), treble = m.wave({ x = 7 }, 14) } },
  powers = {
    -- It draws a long breath and plays itself.
    object.power {
      name = "Shanty", level = 10, strength = 41, volume = 41, sound = "ORGAN BLAST", strike = 14, length = 52, mood = "gape",
      play = {
        all = p.drift(2, 10, 43, { y = -50 }),
        bellows = { { 11, morph = 1 }, { 15, morph = 0, ease = "in" }, { 23, morph = 1 }, { 29, morph = 0 }, { 36, morph = 1 },
                    { 42, morph = 0 } },
        bass = { { 11, x = -46, r = -14 }, { 15, rest = true, ease = "in" }, { 23, x = -46, r = -14 }, { 29, rest = true },
                 { 36, x = -46, r = -14 }, { 42, rest = true } },
        treble = { { 11, x = 46, r = 14 }, { 15, rest = true, ease = "in" }, { 23, x = 46, r = 14 }, { 29, rest = true },
                   { 36, x = 46, r = 14 }, { 42, rest = true } },
        note = m.spray { from = 8, to = 36, count = 9, y = -156, speed = 7, spread = 60, spin = 4, size = 1.6 },
      },
    },
    -- It puts out feet and humps along as a centipede.
    object.power {
      name = "Centipede", level = 50, strength = 70, volume = 54, sound = "BUG SCUTTLE", strike = 14, length = 62,
      play = {
        all = { { 10, x = -20 }, { 14, y = -18 }, { 32, x = 110 }, { 36, sx = -1 }, { 50, x = 0 }, { 54, sx = 1 } },
        bellows = { p.hold(13, 52, { morph = 1 }), m.sway(16, 52, { sy = 1.18 }, 7) },
        bass = p.hold(13, 52, { x = -46 }),
        treble = { p.hold(13, 52, { x = 46, y = -16, r = -12 }), m.sway(16, 52, { r = 10 }, 7) },
        feet = m.pop(12, 56), boots = m.sway(12, 54, { skew = 24 }, 4), sting = m.pop(14, 55),
        feelers = { m.pop(14, 55), m.sway(14, 55, { r = 14 }, 6) }, pincers = { m.pop(14, 55), m.sway(14, 55, { sy = 1.4 }, 5) },
      },
    },
  },
}
