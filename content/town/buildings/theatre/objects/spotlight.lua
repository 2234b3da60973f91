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
    -- It shoots up into a lighthouse, and brings its own sea.
    object.power {
      name = "Leading light", level = 42, strength = 62, volume = 49, sound = "FOGHORN BLAST", strike = 18, length = 64,
      play = {
        stand = { m.shake(3, 12), m.squash(13, 0.14) }, tower = cue.enter(12, 59, { sy = 0.3, sx = 0.2 }),
        cupola = m.pop(14, 57), flex = m.hide(12, 57), sweep = m.show(18, 53),
        lantern = { { 12 }, { 18, y = -104, ease = "back" }, { 26 }, { 32, sx = -1 }, { 38 }, { 44, sx = 1 }, { 53 },
                    { 59, y = 0, ease = "in" } },
        breaker = { copies = { { cue.enter(16, 40, { sy = 0.1, x = -120 }), m.at { x = 34 }, m.sway(16, 40, { skew = 14 }, 12) },
                               { cue.enter(34, 58, { sy = 0.1, x = -140 }), m.at { s = 1.15, x = 34 },
                                 m.sway(34, 58, { skew = 14 }, 12) } } },
        drop = { copies = { m.spray { from = 22, x = -60, y = -70, speed = 12, gravity = 1.2, aim = true, size = 1.4 },
                            m.spray { from = 40, x = -60, y = -90, speed = 14, gravity = 1.2, aim = true, size = 1.4 } } },
      },
    },
  },
}
