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
    -- It holds a suitcase, which holds a hatbox, which holds a purse, which bites.
    object.power {
      name = "Unpack", level = 0, strength = 33, volume = 28, sound = "PLUCK BOING", strike = 13, length = 52, mood = "laugh",
      play = {
        all = m.squash(13, 0.12), lid = p.hold(8, 45, { r = -115 }),
        suitcase = { p.emerge(9, 42, { sy = 0.1, sx = 0.6 }), m.sway(16, 42, { skew = 6 }, 14) },
        hatbox = { p.emerge(13, 39, { s = 0.1 }), m.sway(16, 42, { r = 9 }, 14, 0.85) },
        purse = { p.emerge(17, 36, { s = 0.1 }), m.at { s = 1.35 }, m.sway(18, 40, { r = 16 }, 14, 0.7) },
        clasp = { p.drift(17, 20, 35, { r = 20 }), m.sway(19, 39, { r = 20 }, 5) },
        sock = m.spray { from = 13, count = 4, y = -60, spread = 80, speed = 11, gravity = 0.9, spin = 24, life = 24, floor = -10 },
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
