-- The tuba, in which its player keeps things.

local cue = require "town.buildings.theatre.cue"
local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 100,
  name = "Tuba",
  powers = {
    -- One good blow clears the blockage.
    object.power {
      name = "Oom-pah", level = 6, strength = 36, volume = 36, sound = "TUBA BLAST", strike = 18, length = 52,
      mood = "gape",
      play = {
        valves = cue.beat(2, 18, { y = 7 }, 4),
        brass = { { 15, sx = 1.35, sy = 0.85 }, { 19, sx = 0.85, sy = 1.15 }, { 36, rest = true, ease = "elastic" } },
        bell = cue.hold(18, 24, { s = 1.4 }, { sx = 0.6 }),
        sock = { m.at { x = -14, y = -190 }, m.throw(18, 42, { x = -110, y = 176, height = 150, r = -450 }) },
        kipper = { m.at { x = -14, y = -190 }, m.throw(21, 46, { x = -190, y = 180, height = 160, r = 720 }) },
        sandwich = { m.at { x = -14, y = -190 }, m.throw(24, 48, { x = 100, y = 176, height = 150, r = 360 }) },
        puff = m.spray { from = 18, count = 6, x = -14, y = -190, spread = 80, speed = 8, size = 1.3 },
      },
    },
    -- Ears, tusks and a trunk: it trumpets and stamps.
    object.power {
      name = "Stampede", level = 85, strength = 100, volume = 90, sound = "FOGHORN BLAST", strike = 20, length = 66,
      play = {
        earLeft = { m.pop(5, 60), m.sway(12, 58, { sx = 1.3, r = 8 }, 8) },
        earRight = { m.pop(8, 60), m.sway(12, 58, { sx = 1.3, r = -8 }, 8) },
        brow = m.pop(9, 60), tusks = m.pop(11, 58), bell = cue.hold(10, 54, { s = 0.9, x = 14, y = -14 }),
        face = cue.hold(10, 54, { x = -6, y = -50, s = 0.8 }),
        trunk = { cue.enter(13, 58, { s = 0.1 }),
                  { { 13, morph = 1 }, { 18 }, { 22, morph = 0 }, { 34 }, { 39, morph = 1 }, { 45, morph = 0 },
                    { 54, morph = 1 } } },
        brass = { cue.hold(20, 52, { s = 1.25 }, { r = -12 }), m.hop(28, 52, 24, 3), m.sway(26, 54, { r = 10 }, 16) },
        ring = m.ripple { from = 21, x = -180, y = -205, size = 0.9 },
        puff = m.spray { from = 35, to = 52, count = 9, y = -8, spread = 100, speed = 9, life = 9 },
      },
    },
  },
}
