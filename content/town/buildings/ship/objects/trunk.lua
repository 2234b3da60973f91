-- A much-travelled trunk, waiting for a porter.

local m = require "lib.motion"
local object = require "lib.object"
local p = require "town.buildings.ship.poses"

return object.define {
  id = 108,
  name = "Steamer trunk",
  move = { type = "slide", strength = 11, sound = "WOOD CREAK", length = 10,
           play = { all = m.wave({ r = 2 }, 10), lid = { { 5, r = -10 } } } },
  powers = {
    -- The long underwear gets up and dances a hornpipe.
    object.power {
      name = "Unpack", level = 0, strength = 33, volume = 28, sound = "PLUCK BOING", strike = 13, length = 52, mood = "laugh",
      play = {
        all = m.squash(13, 0.12), lid = p.hold(12, 44, { r = -115 }),
        johns = { p.emerge(14, 40, { sy = 0.1, sx = 0.6 }), m.sway(16, 40, { skew = 14 }, 10) },
        sleeves = p.pair, sleeve = m.sway(14, 42, { r = 35 }, 7),
        sock = m.spray { from = 13, count = 4, y = -60, speed = 11, gravity = 0.9, spin = 24, life = 24 },
      },
    },
    -- A hermit crab has moved in.
    object.power {
      name = "Stowaway", level = 30, strength = 56, volume = 44, sound = "WOODEN CLACK RATTLE", strike = 16, length = 62,
      play = {
        all = { p.hold(16, 50, { y = -40 }, { sy = 0.85 }), m.sway(20, 50, { x = 30 }, 20) },
        legs = { p.pair, p.emerge(16, 51, { s = 0.4 }) },
        shins = m.sway(18, 50, { r = 10 }, 4), claw = m.sway(16, 50, { r = 22 }, 8),
        lid = p.hold(10, 52, { r = -14, y = -4 }),
        eyes = { p.emerge(11, 50, { sy = 0.1 }), m.at { y = -22 }, m.sway(12, 50, { r = 10, y = 3 }, 12) },
      },
    },
  },
}
