-- A ventriloquist's dummy, sitting on his trunk without the ventriloquist.

local cue = require "town.buildings.theatre.cue"
local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 101,
  name = "Talking dummy",
  body = { -47.63, -121.5, 89.63, 176.87 },
  powers = {
    -- He tips his hat, winks, and blows a raspberry at the audience.
    object.power {
      name = "Backchat", level = 0, strength = 33, volume = 28, sound = "WOODEN CLACK RATTLE", strike = 14, length = 50,
      mood = "sly",
      play = {
        pupils = { { 4, x = -4 }, { 8, x = 4 }, { 40 } }, head = cue.hold(14, 38, { r = 14, y = -10, s = 1.25 }),
        jaw = cue.beat(13, 39, { y = 12 }, 4),
        tongue = m.pop(14, 40), wink = m.show(14, 38), armRight = cue.hold(14, 38, { r = -85, s = 1.2 }), armLeft = cue.hold(10, 38, { r = 135 }),
        boater = cue.hold(12, 38, { x = -24, y = -12, r = -40 }), legs = m.sway(12, 44, { skew = 22 }, 9),
        spit = m.spray { from = 12, to = 28, count = 10, x = -14, y = -60, angle = -75, spread = 35, speed = 10, gravity = 0.8,
                         aim = true, size = 1.2 },
      },
    },
    -- His head shoots up on lazy tongs and comes round for a look.
    object.power {
      name = "Rubberneck", level = 24, strength = 55, volume = 33, sound = "CLUNKY TURN", strike = 15, length = 56, mood = "gape",
      play = {
        doll = { m.squash(15), { { 22 }, { 29, r = -32 }, { 38, r = 36 }, { 45, r = 0 } } },
        tongs = { { 14, show = true, sy = 0.05, ease = "snap" }, { 20, sy = 1, ease = "back" }, { 45 },
                  { 49, sy = 0.05, show = false, ease = "in" } },
        head = { { { 14 }, { 20, y = -90, s = 1.3, ease = "back" }, { 45 }, { 49, rest = true, ease = "in" } },
                 m.spin(18, 32, 1), m.wobble(49, 55, { sy = 0.75 }) },
        jaw = cue.beat(16, 46, { y = 14 }, 6), boater = m.hop(47, 55, 30), armLeft = m.sway(14, 48, { r = 60 }, 8),
        armRight = m.sway(14, 48, { r = 60 }, 8),
      },
    },
    -- He flies to pieces, and his spare heads join in.
    object.power {
      name = "Spare heads", level = 66, strength = 85, volume = 65, sound = "BONE SNAP FALL", strike = 16, length = 64,
      mood = "laugh",
      play = {
        doll = { m.shake(3, 15, 3), cue.hold(16, 50, { y = -36 }) }, jaw = cue.beat(14, 54, { y = 20 }, 4),
        head = { cue.hold(16, 50, { y = -46, s = 1.45 }), m.sway(20, 50, { r = 20 }, 10) }, boater = m.spin(18, 50, 2),
        wink = m.show(16, 50),
        armLeft = { cue.hold(16, 50, { x = -54, y = -30 }), m.spin(16, 54, 3) },
        armRight = { cue.hold(16, 50, { x = 54, y = -30 }), m.spin(16, 54, -3) },
        legs = { cue.hold(16, 50, { y = 40 }), m.sway(18, 52, { r = 40 }, 8) },
        spare = { m.orbit { from = 11, to = 57, count = 6, y = -76, rx = 100, ry = 66, period = 48, size = 1.15 },
                  m.wave({ sy = 1.14 }, 4) },
      },
    },
  },
}
