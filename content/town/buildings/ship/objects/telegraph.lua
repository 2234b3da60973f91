-- The brass dial by which the bridge gives orders to the engine room.

local m = require "lib.motion"
local object = require "lib.object"
local p = require "town.buildings.ship.poses"

return object.define {
  id = 122,
  name = "Engine telegraph",
  powers = {
    -- It rings through every speed there is, and one that there is not.
    object.power {
      name = "Full astern", level = 5, strength = 36, volume = 36, sound = "BELL RING", strike = 10, length = 50, mood = "gape",
      play = {
        lever = { { 7, r = 50 }, { 10, r = -80, ease = "in" }, { 15, r = 80 }, { 20, r = -80 }, { 25, r = 170, ease = "back" }, { 40 } },
        needle = m.spin(8, 30, 4), face = p.drift(2, 7, 42, { s = 0.8, y = 10 }),
        dial = m.wobble(10, 36, { r = 14 }, 10), order = { m.pop(24, 46), m.shake(24, 44) },
        ring = m.ripple { from = 10, every = 5, y = -116 },
      },
    },
    -- It loses its head and signals for help with both arms.
    object.power {
      name = "Mayday", level = 45, strength = 65, volume = 57, sound = "PLUCK BOING", strike = 14, length = 62, mood = "dizzy",
      play = {
        column = m.squash(14), coil = { p.emerge(14, 50, { sy = 0.1 }), m.sway(16, 50, { skew = 20 }, 12) },
        dial = { p.hold(14, 50, { y = -66 }, { y = 18 }), m.sway(16, 50, { x = 26, r = 22 }, 12) },
        lever = p.drift(8, 14, 50, { s = 0.5 }), cap = m.pop(15, 54),
        arms = { p.pair, p.emerge(16, 50, { s = 0.1 }) },
        arm = { { 19 }, { 22, r = -55, ease = "back" }, { 25 }, { 28, r = 30, ease = "back" }, { 31 }, { 34, r = -20, ease = "back" }, { 37 },
                { 40, r = -65, ease = "back" }, { 43 }, { 46, r = 20, ease = "back" } },
        star = m.spray { from = 14, count = 5, y = -100, spread = 100, speed = 8, spin = 20, size = 0.8 },
      },
    },
  },
}
