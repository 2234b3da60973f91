-- The ticket machine in the box office.

local cue = require "town.buildings.theatre.cue"
local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 72,
  name = "Ticket machine",
  powers = {
    -- It cranks itself and blows a raspberry with a yard of tickets.
    object.power {
      name = "Admit none", level = 0, strength = 31, volume = 27, sound = "ZIP FLIP", strike = 14, length = 44,
      mood = "laugh",
      play = {
        crank = m.spin(2, 16, 2), reel = m.spin(4, 38, 3), machine = m.squash(14), stub = m.hide(10, 38),
        tongue = { cue.enter(10, 39, { s = 0.1 }), cue.beat(15, 37, { morph = 1 }, 6) },
        ticket = m.spray { from = 18, to = 28, count = 5, x = 120, angle = 40, gravity = 0.6, spin = 20 },
        spit = m.spray { from = 9, to = 24, count = 10, x = 30, y = -34, angle = 55, spread = 40, speed = 9, gravity = 0.7,
                         aim = true, size = 1.2 },
      },
    },
    -- It is the pouch of a kangaroo, which bounds over the queue waving its ticket.
    object.power {
      name = "Queue jumper", level = 40, strength = 60, volume = 36, sound = "PLUCK BOING", strike = 18, length = 62,
      mood = "laugh",
      play = {
        crank = m.spin(2, 18, 4), reel = { m.spin(2, 10, 2), m.hide(12, 54) }, machine = cue.hold(9, 54, { s = 0.85 }),
        kangaroo = m.pop(8, 60), stub = m.hide(9, 54), rooFeet = cue.beat(18, 54, { r = 50 }, 12), rooTail = cue.beat(18, 54, { r = -30 }, 12),
        rooHead = m.sway(12, 56, { r = 12 }, 12), rooArm = m.sway(12, 56, { r = 30 }, 6),
        all = { m.hop(18, 54, 56, 3),
                { { 8 }, { 12, y = -30 }, { 16, y = -14, sy = 0.8 }, { 18, sy = 1 }, { 30, x = 150, y = 30, ease = "linear" },
                  { 41, x = 260, ease = "linear" }, { 43, sx = -1 }, { 54, x = 0, y = -20, ease = "linear" }, { 57, sx = 1 } } },
        ticket = m.spray { from = 15, to = 42, count = 12, x = 66, y = -100, spread = 100, speed = 9, gravity = 0.5, spin = 24,
                           life = 18 },
      },
    },
  },
}
