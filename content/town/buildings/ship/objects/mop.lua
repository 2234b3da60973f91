-- The deckhand's mop, left standing in its bucket.

local m = require "lib.motion"
local object = require "lib.object"
local p = require "town.buildings.ship.poses"

return object.define {
  id = 123,
  name = "Mop and bucket",
  powers = {
    -- It ducks its head in the suds, shakes itself like a wet dog, and puts out the warning too late.
    object.power {
      name = "Spin dry", level = 10, strength = 43, volume = 26, sound = "MERMAID SPLASH", strike = 14, length = 54,
      play = {
        head = { { 8, y = 72, x = -8, ease = "in" }, { 11 }, { 15, rest = true, s = 1.15, ease = "back" }, { 38 }, { 44, s = 1 } },
        stick = { { 8, sy = 0.4, y = 32, x = -4, ease = "in" }, { 11 }, { 15, rest = true, ease = "back" } },
        mop = { m.sway(14, 42, { r = -16 }, 14), p.hold(13, 36, { y = -24 }) }, bucket = m.squash(14, 0.12), suds = p.hold(9, 36, { sy = 1.4 }),
        locks = { m.hide(14, 38), m.wobble(39, 53, { skew = 24 }) }, whirl = { m.show(14, 38), m.sway(14, 38, { sx = 0.86 }, 4) }, swish = m.show(13, 36),
        drop = m.spray { from = 8, to = 34, count = 28, x = 15, y = -156, spread = 150, speed = 13, gravity = 0.9, aim = true,
                         size = 1.3 },
        warning = m.pop(30, 52),
      },
    },
    -- The mop is the moustache of a walrus, who has been in the bucket all along.
    object.power {
      name = "Old whiskers", level = 50, strength = 88, volume = 100, sound = "TUBA BLAST", strike = 16, length = 66,
      play = {
        all = { p.hold(16, 54, { s = 1.04 }), m.hop(30, 52, 14, 2) }, bucket = { m.shake(2, 14, 3), m.squash(16) },
        walrus = p.emerge(15, 55, { sx = 0.4, sy = 0.1 }), stick = m.hide(14, 58),
        head = { p.hold(15, 54, { x = -15, y = 9, sx = 1.15, sy = 0.8 }, { y = 14 }) },
        locks = m.sway(17, 52, { sx = 1.12, sy = 0.85 }, 5),
        tusks = p.emerge(19, 52, { sy = 0.1 }), bellow = m.sway(17, 52, { sy = 1.2 }, 11),
        flippers = p.pair, flipper = { m.at { s = 0.68 }, m.sway(18, 54, { r = -38 }, 8) },
        bubble = m.spray { from = 17, count = 8, y = -66, spread = 120, speed = 10 },
      },
    },
  },
}
