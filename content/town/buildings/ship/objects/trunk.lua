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
    -- Its owner has packed the whole island, and the coconuts are glad to be out.
    object.power {
      name = "Souvenir", level = 0, strength = 33, volume = 28, sound = "PLUCK BOING", strike = 13, length = 52, mood = "laugh",
      play = {
        all = m.squash(13, 0.12), lid = p.hold(11, 45, { r = -94 }),
        palm = { p.emerge(13, 42, { sy = 0.1, sx = 0.5 }), m.wobble(16, 42, { skew = 14 }, 9) },
        crown = m.sway(14, 44, { sy = 0.8 }, 6),
        coconut = m.copies(3, function(number)
          local falls, side = 17 + 4 * number, ({ -1, 1, -0.7 })[number]
          return { m.pop(15, 49), m.at { x = 26 * number - 38 },
                   { { 1, y = -164 }, { falls }, { falls + 16, y = -18, ease = "bounce" }, { 52 } },
                   { { falls }, { falls + 18, x = 130 * side, r = side < 0 and -360 or 360, ease = "out" }, { 52 } } }
        end),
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
