-- The bill that announces tonight's soprano.

local cue = require "town.buildings.theatre.cue"
local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 73,
  name = "Poster",
  powers = {
    -- A quill gives her whiskers and horns.
    object.power {
      name = "Bad review", level = 5, strength = 34, volume = 20, sound = "PEN SCRATCH", strike = 12, length = 50, mood = "sly",
      play = {
        pen = { m.pop(2, 36), m.sway(10, 30, { y = 6, r = 10 }, 3),
                { { 9, x = -30 }, { 18, x = 30, ease = "linear" }, { 22, x = -28, y = -46 }, { 28, x = 28 },
                  { 36, x = 60 } } },
        scrawl = { cue.enter(11, 47, { sx = 0.1 }), m.sway(30, 42, { r = 14 }, 5) },
        horns = m.pop(23, 47), head = m.sway(30, 44, { r = 8 }, 6),
      },
    },
    -- She leans right out of the paper for her top note.
    object.power {
      name = "Top C", level = 30, strength = 56, volume = 56, sound = "GIRL SCREAM", strike = 17, length = 56,
      mood = "gape",
      play = {
        diva = { cue.hold(17, 44, { s = 1.65, y = 26 }, { sx = 1.25, sy = 0.8 }), m.sway(19, 44, { r = 8 }, 14) },
        head = m.shake(18, 44, 1.5), wail = { cue.enter(16, 48, { sy = 0.1 }), m.sway(20, 42, { sy = 1.15 }, 4) },
        armLeft = cue.hold(17, 44, { r = 100, s = 1.7 }), armRight = cue.hold(17, 44, { r = -100, s = 1.7 }),
        ring = m.ripple { from = 17, y = -60, count = 5, every = 5, size = 1.9 },
        note = m.spray { from = 18, to = 36, y = -60, spread = 130, speed = 10, size = 1.3 },
      },
    },
  },
}
