-- The twin pistons that turn the screw.

local m = require "lib.motion"
local object = require "lib.object"
local p = require "town.buildings.ship.poses"

return object.define {
  id = 133,
  name = "Pistons",
  powers = {
    -- They race, and juggle the nuts that they shake loose.
    object.power {
      name = "Full ahead", level = 10, strength = 41, volume = 41, sound = "ELECTRIC PUMP", strike = 12, length = 54, mood = "laugh",
      play = {
        port = { p.drift(2, 12, 44, { y = -14 }), m.sway(4, 48, { y = 30 }, 7) }, starboard = { p.drift(2, 12, 44, { y = -22 }), m.sway(4, 48, { y = -26 }, 7) },
        portRod = m.show(12, 44), starboardRod = m.show(12, 44), crank = m.spin(2, 50, 6), block = m.shake(12, 44),
        nut = m.orbit { from = 12, to = 50, count = 4, y = -206, rx = 56, ry = 40, period = 14 },
      },
    },
    -- They put on gloves.
    object.power {
      name = "Old one-two", level = 50, strength = 71, volume = 59, sound = "CLICKY BOUNCE", strike = 18, length = 60,
      play = {
        all = { m.hop(4, 16, 12, 2), { { 16 }, { 19, x = -24 }, { 26 }, { 29, x = 24 }, { 36, x = 0 } }, m.hop(38, 52, 30, 2) },
        portGlove = m.pop(3, 56), starboardGlove = m.pop(5, 56), crank = m.spin(2, 56, 3),
        port = { { 15, r = -60, x = 16 }, { 18, r = -84, x = -62, s = 1.25, ease = "in" }, { 22 }, { 28, rest = true }, { 37 }, { 41, y = -50, r = -14, ease = "back" }, { 50 } },
        starboard = { { 18 }, { 25, r = 60, x = -16 }, { 28, r = 84, x = 62, s = 1.25, ease = "in" }, { 32 }, { 37, rest = true }, { 41, y = -60, r = 14, ease = "back" }, { 50 } },
        portRod = { m.show(18, 22), m.show(39, 51) }, starboardRod = { m.show(28, 32), m.show(39, 51) },
        star = { copies = { m.spray { from = 18, count = 5, x = -250, y = -90, spread = 180 }, m.spray { from = 28, count = 5, x = 230, y = -90, spread = 180 } } },
      },
    },
  },
}
