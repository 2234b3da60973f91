-- A cowl that scoops fresh air for the decks below.

local m = require "lib.motion"
local object = require "lib.object"
local p = require "town.buildings.ship.poses"

return object.define {
  id = 112,
  name = "Ventilator",
  powers = {
    -- It fills its lungs and lets the harbour know.
    object.power {
      name = "Foghorn", level = 5, strength = 34, volume = 34, sound = "FOGHORN BLAST", strike = 16, length = 50, mood = "gape",
      play = {
        pipe = { { 13, morph = 1 }, { 16 }, { 38, morph = 0, sx = 0.8 } },
        cowl = { p.hold(16, 38, { r = -8, s = 1.15 }, { r = 24, s = 0.85 }), m.shake(16, 38) },
        mouth = p.hold(16, 38, { s = 1.4, x = -10 }, { s = 0.6 }),
        blast = { m.show(15, 36), m.sway(15, 36, { s = 1.15 }, 4) },
        puff = m.spray { from = 14, to = 32, count = 12, x = -86, y = -128, angle = -62, spread = 10, speed = 10, size = 1.6, life = 13 },
      },
    },
    -- There was a gull nesting in it.
    object.power {
      name = "Atishoo", level = 28, strength = 54, volume = 50, sound = "SNEEZE", strike = 24, length = 56,
      play = {
        cowl = { { 7, r = 16 }, { 11, r = 6 }, { 20, r = 46, y = -8 }, { 24, r = -40, x = -8, y = 8, ease = "in" },
                 { 42, rest = true, ease = "elastic" } },
        mouth = { { 20, sy = 1.25 }, { 24, sy = 0.7, sx = 1.3 }, { 34, rest = true } },
        gust = { m.show(23, 30), { { 23, sx = 0.3 }, { 25, sx = 1.2 }, { 30, sx = 1.6 } } },
        gull = { m.at { x = -56, y = -90, s = 1.3 }, m.pop(21, 52),
                 { { 21 }, { 32, x = -120, y = 30, r = -360, ease = "out" }, { 52, x = -190, y = -130, ease = "in" } } },
        puff = m.spray { from = 25, count = 6, x = -50, y = -84, angle = -110, spread = 30, speed = 10, size = 1.2 },
      },
    },
    -- The pipe goes on and on, and is a sea serpent.
    object.power {
      name = "Sea serpent", level = 70, strength = 88, volume = 73, sound = "DARK GHOST BREATH", strike = 18, length = 64,
      play = {
        neck = p.emerge(14, 52, { s = 0.1 }),
        cowl = { p.hold(14, 52, { x = -44, y = -84, s = 1.2 }, { y = 14 }), m.sway(18, 52, { r = 22 }, 17, 0.5) },
        frill = { m.pop(17, 54), m.sway(18, 52, { s = 1.1 }, 4) }, fangs = m.show(17, 54),
        mouth = m.sway(18, 52, { sy = 1.25 }, 8),
        tongue = { m.pop(20, 50), m.sway(20, 50, { r = 16, sx = 1.2 }, 4) },
      },
    },
  },
}
