-- A much-mended dragon on a trolley.

local cue = require "town.buildings.theatre.cue"
local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 82,
  name = "Cardboard dragon",
  body = { -70, -136, 140, 136 },
  move = {
    type = "slide", strength = 14, sound = "WHEEL SQUEAK RUMBLE 2", length = 12,
    play = { wheelLeft = m.spin(1, 13, 1, "linear"), wheelRight = m.spin(1, 13, 1, "linear"), head = m.wave({ r = 10 }, 12),
             jaw = cue.beat(1, 13, { r = -24 }, 6), wing = m.wave({ r = 22 }, 6), tail = m.wave({ r = 12 }, 12) },
  },
  powers = {
    -- A mighty breath, and out come three paper streamers.
    object.power {
      name = "Paper fire", level = 14, strength = 43, volume = 34, sound = "PAGE FLICK", strike = 16, length = 48,
      play = {
        beast = cue.hold(16, 36, { skew = 9 }, { skew = -10, s = 1.12 }), head = cue.hold(16, 36, { r = -8 }, { r = 32 }),
        jaw = cue.hold(11, 38, { r = -38 }), wing = m.sway(4, 40, { r = 25 }, 5),
        streamers = { cue.enter(11, 42, { s = 0.1 }), cue.beat(12, 42, { morph = 1 }, 4) },
      },
    },
    -- It forgets that it is cardboard.
    object.power {
      name = "Method acting", level = 80, strength = 97, volume = 82, sound = "FIRE BOIL", strike = 23, length = 66,
      play = {
        beast = { { 6, sy = 0.85 }, { 16, s = 1.15, sy = 1, ease = "back" }, { 54 }, { 62, rest = true } },
        bigWings = { cue.enter(10, 60, { s = 0.2 }), m.sway(14, 56, { r = 12 }, 10), m.at { s = 0.75 } },
        wing = m.hide(12, 57), scowl = m.show(8, 58),
        neck = { { 8 }, { 16, sy = 1.35 }, { 54 } }, tail = m.sway(10, 56, { r = 22 }, 8),
        head = { { 8 }, { 16, y = -24, r = 30, s = 1.15 }, { 21, r = 14 }, { 25, r = -8 }, { 36, r = 8 }, { 48, r = -8 },
                 { 54, r = 0 } },
        jaw = cue.hold(22, 50, { r = -42 }), blaze = { cue.enter(22, 54, { s = 0.1 }), m.at { s = 0.8, r = -12 },
                                                       m.wave({ sx = 1.08, sy = 0.88 }, 3) },
        puff = m.spray { from = 50, to = 54, count = 3, x = -110, y = -190, speed = 3, life = 11 },
      },
    },
  },
}
