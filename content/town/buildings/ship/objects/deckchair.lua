-- A striped deckchair, which nobody has ever put up at the first try.

local m = require "lib.motion"
local object = require "lib.object"
local p = require "town.buildings.ship.poses"

return object.define {
  id = 111,
  name = "Deckchair",
  powers = {
    -- It folds itself up the wrong way, and springs out again.
    object.power {
      name = "Fold up", level = 0, strength = 29, volume = 25, sound = "LID SLAM", strike = 12, length = 46, mood = "dizzy",
      play = {
        all = { p.hold(12, 26, { y = -34 }, { sy = 0.85 }), m.hop(32, 42, 14) },
        back = { { 9, r = -10 }, { 12, r = 52, x = -36, ease = "in" }, { 19, r = 130, x = -60, y = -40 }, { 26, r = 200, x = -30, y = -110 }, { 34, r = 360, x = 0, y = 0 }, { 46 } },
        seat = { { 9, r = 8 }, { 12, r = -56, x = 36, ease = "in" }, { 20, r = -20 }, { 26, r = -70 }, { 34, rest = true, ease = "back" } },
        prop = m.spin(10, 34, -2),
        canvas = { p.hold(12, 27, { sx = 0.3, r = 24 }), m.sway(12, 32, { skew = 20 }, 6) },
        star = m.spray { from = 12, count = 4, y = -100, speed = 6, spin = 12 },
      },
    },
    -- Flat on the deck, it is a striped crocodile.
    object.power {
      name = "Crocodile", level = 50, strength = 71, volume = 55, sound = "DINO BITE", strike = 24, length = 60,
      play = {
        all = { { 18, x = -16 }, { 24, x = 44, ease = "in" }, { 30, x = 30 }, { 36, x = 56, ease = "in" }, { 46 } },
        canvas = { p.drift(2, 8, 50, { sy = 0.3, y = 14 }), m.hide(9, 50) }, back = { p.drift(2, 8, 50, { r = -42 }), m.hide(9, 50) },
        prop = p.drift(2, 8, 50, { y = 54, sy = 0.3 }), seat = p.drift(2, 10, 50, { r = 16, y = -4 }),
        face = m.hide(8, 51), lowerTeeth = m.show(9, 50),
        snout = { m.pop(7, 54), { { 10 }, { 20, r = -52 }, { 24, r = 0, ease = "in" }, { 32, r = -44 }, { 36, r = 0, ease = "in" }, { 42, r = -16 } } },
        tongue = { m.pop(10, 23), m.sway(10, 23, { r = 8 }, 5) },
        tail = { m.pop(8, 53), m.sway(8, 53, { r = 16 }, 12) },
      },
    },
  },
}
