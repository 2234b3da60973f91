-- The leading lady's scent, in a cut-glass spray.

local cue = require "town.buildings.theatre.cue"
local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 92,
  name = "Scent bottle",
  body = { -38, -90, 90, 90 },
  move = {
    type = "float", strength = 8, sound = "GLASS RATTLE", length = 14,
    play = { squeeze = cue.beat(1, 15, { sx = 0.6 }, 7), flask = m.wave({ r = 5 }, 14),
             whiff = m.spray { from = 1, to = 6, count = 3, x = -26, y = -80, angle = -90, spread = 20, life = 8, size = 0.4 } },
  },
  powers = {
    -- Three squeezes, and a smell so strong that things swim in it.
    object.power {
      name = "Eau de kipper", level = 3, strength = 34, volume = 34, sound = "STEAM HISS PUFF", strike = 16, length = 54,
      mood = "dizzy",
      play = {
        squeeze = { { 4, s = 1.3 }, { 6, s = 1 }, { 9, s = 1.6 }, { 11, s = 1.2 }, { 14, s = 2 }, { 17, s = 1, sx = 0.4 },
                    { 40 } },
        flask = m.squash(16, 0.12), pong = { cue.enter(10, 52, { s = 0.1 }), m.sway(20, 48, { sy = 1.06, r = 3 }, 12), m.at { r = 78, s = 0.66 } },
        fishbone = { m.orbit { from = 12, to = 48, x = -14, y = -150, rx = 30, ry = 22, period = 30, size = 0.8 },
                     m.wave({ r = 14 }, 6), m.at { z = 1 } },
      },
    },
    -- It turns out to be a skunk, which stamps, stands on its hands and lets fly.
    object.power {
      name = "Scent packing", level = 36, strength = 60, volume = 54, sound = "TUBA BLAST", strike = 28, length = 64,
      mood = "sly",
      play = {
        pelt = m.pop(5, 60), paws = m.pop(6, 60), bulb = m.hide(8, 57),
        skunkHead = cue.hold(22, 48, { r = 28 }),
        plume = { cue.enter(8, 59, { s = 0.2 }), m.sway(12, 54, { r = 12 }, 6), cue.hold(28, 46, { r = 34 }) },
        flask = { m.hop(10, 22, 14, 3), cue.hold(22, 48, { r = -8, y = -16 }), m.shake(28, 46) },
        whiff = m.spray { from = 23, to = 42, count = 16, x = 20, y = -110, angle = 30, spread = 24, speed = 7, life = 18,
                          size = 1.3, spin = 5 },
      },
    },
  },
}
