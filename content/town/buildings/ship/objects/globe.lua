-- The captain's globe, on castors.

local m = require "lib.motion"
local object = require "lib.object"
local p = require "town.buildings.ship.poses"

return object.define {
  id = 125,
  name = "Globe",
  move = { type = "slide", strength = 10, sound = "WHEEL SQUEAK RUMBLE 1", length = 12, play = { world = m.wave({ r = 20 }, 12) } },
  powers = {
    -- It spins until the continents fly off.
    object.power {
      name = "Drift", level = 0, strength = 32, volume = 19, sound = "WHISTLE HOP", strike = 14, length = 52, mood = "dizzy",
      play = {
        world = { m.spin(2, 46, 3), m.squash(14, 0.1) },
        west = { p.hold(14, 40, { x = -62, s = 1.35 }), m.sway(16, 40, { r = 12 }, 12) },
        east = { p.hold(15, 38, { x = 50, y = -44, s = 1.35 }), m.sway(16, 38, { r = -12 }, 12) },
        isle = p.hold(14, 36, { x = 30, y = 66, s = 1.4 }), gaps = m.show(13, 42),
        westTrail = m.show(14, 24), eastTrail = m.show(15, 24), isleTrail = m.show(14, 22),
      },
    },
    -- The world is the shell of a snapping turtle.
    object.power {
      name = "Turn turtle", level = 30, strength = 58, volume = 45, sound = "QUICK BONE CHOMP", strike = 24, length = 62,
      play = {
        world = { { 8, sx = 1.25, sy = 0.85 }, { 18 }, { 25, x = -28, y = -30 }, { 44, x = -46, y = -60 }, { 56, rest = true } },
        turtle = { m.pop(8, 55), { { 18 }, { 25, x = -28, y = -30 }, { 44, x = -46, y = -60 }, { 56, rest = true } } },
        flippers = p.pair, flipper = m.sway(10, 54, { r = 30 }, 10),
        head = { { 19, x = 16, r = 16 }, { 24, x = -8, r = -8, s = 1.2, ease = "in" }, { 33, x = 8, r = 14 },
                 { 37, x = -8, r = -8, ease = "in" } },
        jaw = { { 20, r = -44 }, { 24, r = 0, ease = "in" }, { 33, r = -44 }, { 37, r = 0, ease = "in" } },
        stand = m.wobble(20, 44, { r = 8 }),
      },
    },
  },
}
