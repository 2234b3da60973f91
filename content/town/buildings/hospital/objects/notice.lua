-- The sign that asks for quiet, and does not practise it.

local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 39,
  name = "Quiet sign",
  move = {
    type = "swing", strength = 11, sound = "HINGE SQUEAK", length = 16,
    play = {
      board = m.wave({ sx = 0.92, r = 3 }, 16),
    },
  },
  powers = {
    -- A finger comes up to a pair of lips.
    object.power {
      name = "Shush", level = 0, strength = 33, volume = 32, sound = "STEAM HISS PUFF", strike = 15, length = 46,
      mood = "squint",
      play = {
        lips = { m.pop(3, 42), { { 11, sx = 1.25, sy = 0.8 }, { 15, sx = 0.75, sy = 1.15 }, { 36 } }, m.shake(15, 36, 1) },
        finger = { m.pop(6, 42), { { 6, y = 30, r = 40 }, { 11 }, { 15, rest = true, ease = "back" } } },
        hush = { copies = { m.spray { from = 12, to = 30, count = 4, x = -30, y = 134, angle = -100, spread = 20 },
                            m.spray { from = 13, to = 31, count = 4, x = 30, y = 134, angle = 100, spread = 20,
                                      seed = 1 } } },
        board = m.wobble(15, 40, { r = 5 }, 8),
      },
    },
    -- It turns over, and the back asks for the opposite through four horns.
    object.power {
      name = "Scream please", level = 35, strength = 61, volume = 61, sound = "GIRL SCREAM", strike = 16, length = 56,
      mood = "gape",
      play = {
        board = { { { 7, r = -8 }, { 12, sy = 0.02, r = 0 }, { 16, sy = 1.3, sx = 1.3, ease = "back" }, { 44 },
                    { 48, sy = 0.02, sx = 1 }, { 54, rest = true } },
                  m.shake(16, 42) },
        quiet = m.hide(12, 47), loud = m.show(12, 47),
        horns = { m.pop(14, 47), m.sway(16, 44, { s = 1.14 }, 4) },
        blare = { m.pop(14, 44), m.sway(14, 44, { s = 1.12 }, 4) },
      },
    },
  },
}
