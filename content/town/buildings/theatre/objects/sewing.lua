-- The wardrobe's treadle sewing machine.

local cue = require "town.buildings.theatre.cue"
local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 88,
  name = "Sewing machine",
  powers = {
    -- It runs up a banner with a sheet ghost stitched on it.
    object.power {
      name = "In stitches", level = 0, strength = 33, volume = 28, sound = "HEAVY DRILL", strike = 10, length = 54,
      mood = "laugh",
      play = {
        treadle = m.sway(2, 36, { r = 22 }, 4), wheel = m.spin(2, 38, 6), needle = cue.beat(4, 36, { y = -12 }, 2),
        spool = m.hop(8, 36, 16, 5),
        machine = m.shake(8, 34, 1.5),
        banner = { { { 3, show = true, sx = 0.1, sy = 0.4, ease = "snap" }, { 11, sx = 1, sy = 1, ease = "out" }, { 45 },
                     { 51, s = 0.1, show = false } },
                   m.sway(12, 48, { r = 10 }, 11) },
      },
    },
    -- It runs every offcut up into a giant doll, who unzips a grin.
    object.power {
      name = "Rag time", level = 45, strength = 62, volume = 53, sound = "ZIP FLIP", strike = 24, length = 64,
      play = {
        treadle = m.sway(2, 56, { r = 22 }, 4), wheel = m.spin(2, 58, 9), needle = cue.beat(2, 56, { y = -12 }, 2),
        machine = m.shake(4, 54, 1.5), spool = m.hop(4, 56, 16, 9),
        ragDoll = { { { 4, show = true, s = 0.1, ease = "snap" }, { 20, s = 0.72, ease = "linear" },
                      { 25, s = 0.88, ease = "back" },
                      { 52 }, { 61, s = 0.1, show = false, ease = "in" } }, m.sway(24, 54, { skew = 16 }, 16) },
        ragHead = { { { 1, r = -70, y = 20 }, { 20 }, { 25, rest = true, ease = "back" } }, m.sway(26, 54, { r = 20 }, 16, 0.3) },
        zip = { { 1, sy = 0.1 }, { 23 }, { 27, sy = 1.1, ease = "out" }, { 36, sy = 0.5 }, { 42, sy = 1.1 }, { 52, sy = 0.1 } },
        ragArmLeft = { { { 1, r = -100 }, { 20 }, { 25, r = 0, ease = "back" } }, m.sway(26, 54, { r = 30 }, 8) },
        ragArmRight = { { { 1, r = 100 }, { 20 }, { 25, r = 0, ease = "back" } }, m.sway(26, 54, { r = 30 }, 8) },
      },
    },
  },
}
