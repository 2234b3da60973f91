-- The wardrobe's treadle sewing machine.

local cue = require "town.buildings.theatre.cue"
local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 88,
  name = "Sewing machine",
  powers = {
    -- It runs up a banner with a message.
    object.power {
      name = "In stitches", level = 0, strength = 33, volume = 28, sound = "HEAVY DRILL", strike = 10, length = 54,
      mood = "laugh",
      play = {
        treadle = m.sway(2, 36, { r = 22 }, 4), wheel = m.spin(2, 38, 6), needle = cue.beat(4, 36, { y = -12 }, 2),
        spool = m.hop(8, 36, 16, 5),
        machine = m.shake(8, 34, 1.5),
        banner = { { { 9, show = true, sx = 0.1, sy = 0.4, ease = "snap" }, { 22, sx = 1, sy = 1, ease = "linear" }, { 45 },
                     { 51, s = 0.1, show = false } },
                   m.sway(12, 48, { r = 10 }, 11) },
      },
    },
    -- It takes off as a mosquito, needle first.
    object.power {
      name = "Needled", level = 45, strength = 62, volume = 53, sound = "EVIL BUZZ MOMENT", strike = 22, length = 62,
      play = {
        wings = { m.pop(5, 58), m.wave({ r = 20 }, 3) }, legs = { m.pop(12, 55), m.wave({ skew = 12 }, 8) },
        abdomen = m.pop(9, 57),
        bugEye = m.pop(8, 57), lance = m.pop(13, 55), wheel = m.spin(2, 58, 9),
        machine = { m.shake(6, 54, 1.5),
                    { { 8 }, { 19, x = 40, y = -80, r = 12, s = 1.15 }, { 23, x = -90, y = 20, r = -16, ease = "in" },
                      { 32, x = 10, y = -90, r = 10 },
                      { 36, x = -110, y = -10, r = -10, ease = "in" }, { 48, x = 0, y = -60, r = 0 },
                      { 57, rest = true } } },
      },
    },
  },
}
