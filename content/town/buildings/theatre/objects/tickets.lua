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
        crank = m.spin(2, 16, 2), reel = m.spin(4, 38, 3), machine = m.squash(14), stub = m.hide(13, 38),
        tongue = { cue.enter(13, 39, { s = 0.1 }), cue.beat(15, 37, { morph = 1 }, 6) },
        ticket = m.spray { from = 18, to = 28, count = 5, x = 120, angle = 40, gravity = 0.6, spin = 20 },
      },
    },
    -- The whole reel rears up as a snake.
    object.power {
      name = "Queue jumper", level = 40, strength = 60, volume = 36, sound = "STEAM HISS PUFF", strike = 22, length = 60,
      play = {
        crank = m.spin(2, 22, 4), machine = m.shake(4, 20), reel = { m.spin(2, 14, 2), cue.hold(14, 50, { s = 0.3 }) },
        serpent = { cue.enter(11, 55, { s = 0.1 }), cue.beat(14, 52, { morph = 1 }, 12),
                    { { 19, skew = -14 }, { 23, r = 24, skew = 0, ease = "in" }, { 32, r = -6 },
                      { 38, r = 20, ease = "in" }, { 48, r = 0 } } },
        serpentHead = cue.hold(22, 44, { s = 1.25, r = -10 }), serpentJaw = cue.beat(20, 46, { r = -20 }, 8),
        ticket = m.spray { from = 22, count = 9, y = -90, spread = 100, speed = 9, gravity = 0.5, spin = 24, life = 22 },
      },
    },
  },
}
