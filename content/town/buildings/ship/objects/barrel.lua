-- A barrel of gherkins for the voyage.

local m = require "lib.motion"
local object = require "lib.object"
local p = require "town.buildings.ship.poses"

return object.define {
  id = 128,
  name = "Pickle barrel",
  move = { type = "slide", strength = 13, sound = "CLUNKY ROTATE", length = 12,
           play = { all = m.wave({ r = 6 }, 12), lid = m.hop(1, 13, 10, 2) } },
  powers = {
    -- The gherkins have fermented.
    object.power {
      name = "In a pickle", level = 0, strength = 34, volume = 32, sound = "BONGO", strike = 14, length = 50, mood = "gape",
      play = {
        cask = { { 12, sx = 1.35, sy = 0.9 }, { 15, sx = 0.85, sy = 1.1, ease = "out" }, { 30, rest = true, ease = "elastic" } },
        lid = { m.shake(2, 10), p.drift(2, 9, 10, { y = 9 }), m.hop(11, 42, 130), m.spin(11, 42, 2, "linear") },
        gherkin = m.spray { from = 10, to = 13, count = 9, y = -100, spread = 38, speed = 13, gravity = 1.6, spin = 24, life = 22,
                            floor = -8, size = 1.2 },
      },
    },
    -- The biggest of them has turned pirate, and dances a jig.
    object.power {
      name = "Old Gherkin", level = 35, strength = 61, volume = 51, sound = "XYLOPHONE", strike = 15, length = 62, mood = "laugh",
      play = {
        all = { p.hold(15, 52, { y = -42 }, { sy = 0.85 }), m.hop(20, 50, 14, 3), m.sway(20, 52, { r = 9, x = 24 }, 20) },
        lid = m.hide(14, 52), pirate = p.emerge(15, 52, { sy = 0.1 }),
        legs = m.pop(14, 56),
        peg = m.sway(18, 52, { r = 24 }, 10), boot = m.sway(18, 52, { r = -40 }, 10), cutlass = m.sway(18, 52, { r = 36 }, 8),
      },
    },
  },
}
