-- The follow spot in the wings.

local cue = require "town.buildings.theatre.cue"
local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 83,
  name = "Spotlight",
  powers = {
    -- It throws the shadow of a wolf that is not there.
    object.power {
      name = "Shadow play", level = 8, strength = 38, volume = 23, sound = "BARK", strike = 19, length = 54, mood = "sly",
      play = {
        flapTop = cue.hold(6, 46, { r = 40 }), flapLow = cue.hold(6, 46, { r = -40 }), lantern = m.wobble(6, 20, { r = 7 }),
        beam = { m.blink(6, 12, 2), m.show(13, 48) },
        shadowPlay = { cue.enter(15, 47, { sy = 0.1 }), m.sway(19, 43, { r = 8 }, 8) },
        shadowJaw = cue.beat(16, 44, { r = -34 }, 7),
      },
    },
    -- The lens bulges into an eye, and the stand goes stalking after a star.
    object.power {
      name = "Talent scout", level = 42, strength = 62, volume = 49, sound = "CLICKY ALIEN BEAM", strike = 17, length = 62,
      play = {
        eye = cue.enter(15, 56, { s = 0.2 }), iris = { { 20 }, { 24, y = 16 }, { 30, y = -8, x = 26 }, { 36 },
                                                       { 39, x = 0, y = 14, s = 1.2 }, { 52 } },
        flapTop = cue.hold(14, 52, { r = 70 }), flapLow = cue.hold(14, 52, { r = -70 }),
        lantern = { m.shake(3, 15), { { 18 }, { 24, r = -24 }, { 30, r = 14 }, { 39, r = -28, s = 1.2 }, { 50 } } },
        stand = { m.squash(17), m.hop(20, 56, 14, 6),
                  { { 19 }, { 38, x = -130, ease = "linear" }, { 44 }, { 57, x = 0 } } },
        legLeft = m.sway(19, 57, { r = 34 }, 12), legRight = m.sway(19, 57, { r = -34 }, 12, 0.15),
        bolt = m.spray { from = 17, to = 23, count = 5, x = -30, y = -170, speed = 9, aim = true },
      },
    },
  },
}
