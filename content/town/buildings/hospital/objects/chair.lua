-- The dentist's chair, with its drill.

local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 62,
  name = "Dentist's chair",
  powers = {
    -- It jacks itself up, lies flat and drops.
    object.power {
      name = "Going up", level = 5, strength = 38, volume = 33, sound = "CLUNKY HANDLE", strike = 10, length = 52,
      mood = "gape",
      play = {
        piston = { { 1 }, { 4, sy = 1.7, ease = "back" }, { 5 }, { 7, sy = 2.4, ease = "back" }, { 8 },
                   { 10, sy = 3.1, ease = "back" }, { 38 }, { 45, sy = 1, ease = "bounce" } },
        seat = { { { 1 }, { 4, y = -25, ease = "back" }, { 5 }, { 7, y = -50, ease = "back" }, { 8 },
                   { 10, y = -75, ease = "back" }, { 38 }, { 45, y = 0, ease = "bounce" } },
                 m.sway(26, 39, { r = 14 }, 6) },
        back = { { 24 }, { 28, r = 70, ease = "back" }, { 40 } },
        ["leg-rest"] = { { 24 }, { 28, r = 56, ease = "back" }, { 40 } },
        ["drill-arm"] = { { 10, r = 24 }, { 40 } },
        lift = { m.pop(3, 16), m.wave({ y = 6 }, 3) },
        puff = m.spray { from = 42, count = 4, y = -24, spread = 100, life = 9 },
      },
    },
    -- The drill changes to a larger bit.
    object.power {
      name = "Open wide", level = 30, strength = 61, volume = 61, sound = "HEAVY DRILL", strike = 16, length = 56,
      play = {
        ["drill-arm"] = { { { 11, r = 16 }, { 17, r = -8, ease = "in" }, { 26, r = 2 }, { 32, r = -14 }, { 44 } },
                          m.shake(16, 44) },
        drill = { { 11, r = 30 }, { 17, r = 40, s = 1.2 }, { 44 } }, bit = m.hide(8, 48),
        auger = { m.pop(6, 50), m.sway(12, 46, { s = 1.08, skew = 5 }, 2.5) },
        back = { { 16 }, { 20, r = 24 }, { 44 } },
        sparkle = m.spray { from = 17, to = 42, count = 14, x = -190, y = -80, spread = 180, speed = 8, life = 8 },
      },
    },
    -- Every tool in the surgery comes out at once.
    object.power {
      name = "Full service", level = 85, strength = 97, volume = 86, sound = "BUZZ SAW", strike = 20, length = 66,
      play = {
        piston = { { 14 }, { 20, sy = 2, ease = "back" }, { 54 }, { 61, sy = 1 } },
        seat = { { { 14 }, { 20, y = -36, ease = "back" }, { 54 }, { 61, y = 0 } }, m.sway(20, 54, { r = 8 }, 10) },
        ["leg-rest"] = m.sway(20, 54, { r = 40 }, 5),
        -- The saw reaches up and over, above the shelf beside the chair rather than across it.
        ["saw-arm"] = { m.pop(16, 60), m.at { r = -30, s = 1.2 }, m.sway(18, 58, { r = 8 }, 12) },
        blade = m.spin(16, 60, 6, "linear"),
        ["pliers-arm"] = { m.pop(12, 58), m.at { r = 6, s = 1.25 }, m.sway(14, 56, { r = 10 }, 9) },
        ["left-nip"] = m.sway(14, 56, { r = 24 }, 5), ["right-nip"] = m.sway(14, 56, { r = -24 }, 5),
        ["mallet-arm"] = { m.pop(8, 56), m.at { r = 70, s = 1.2 }, m.sway(14, 54, { r = 30 }, 8) },
        ["drill-arm"] = { { { 12, r = 22 }, { 54 } }, m.shake(18, 54) }, drill = { { 12, r = 122 }, { 54 } },
        auger = { m.pop(18, 56), m.at { s = 0.75 } },
        sparkle = m.spray { from = 15, to = 52, count = 12, x = -150, y = -90, spread = 180, speed = 8, life = 8 },
      },
    },
  },
}
