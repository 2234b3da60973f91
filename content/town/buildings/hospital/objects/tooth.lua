-- A plaster molar as big as a hat, with a cavity.

local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 63,
  name = "Model tooth",
  powers = {
    -- A miner climbs out of the cavity, and gets to work.
    object.power {
      name = "Toothache", level = 15, strength = 45, volume = 39, sound = "STAB", strike = 18, length = 52,
      mood = "sly",
      play = {
        miner = { m.pop(5, 48), m.at { s = 1.1 }, m.sway(12, 40, { r = 8 }, 8, 0.2) },
        pick = { { 14, r = 62 }, { 18, r = -4, ease = "in" }, { 23, r = 62 }, { 26, r = -4, ease = "in" },
                 { 31, r = 62 }, { 34, r = -4, ease = "in" } },
        molar = { m.wobble(18, 25, { sy = 0.8, sx = 1.15 }), m.wobble(26, 33, { sy = 0.8, sx = 1.15 }),
                  m.wobble(34, 48, { sy = 0.8, sx = 1.15 }) },
        chip = m.spray { from = 14, to = 36, count = 9, x = -20, y = -86, angle = -30, speed = 8, gravity = 1.1,
                         spin = 25 },
      },
    },
    -- She has come to collect early.
    object.power {
      name = "Tooth fairy", level = 60, strength = 78, volume = 59, sound = "MAGIC HARP TWINKLE", strike = 16, length = 66,
      play = {
        molar = { { { 11, sy = 0.8, y = 8 }, { 17, y = -24, sy = 1, s = 1.25, ease = "back" },
                    { 30, x = -110, y = 30, r = -10 }, { 40, x = -150, y = 10, r = 8 }, { 52, x = -30, y = -30 },
                    { 60, rest = true } }, m.sway(16, 56, { y = 6 }, 8) },
        ["left-wing"] = { m.pop(12, 61), m.sway(13, 60, { sx = 0.5 }, 3) },
        ["right-wing"] = { m.pop(12, 61), m.sway(13, 60, { sx = 0.5 }, 3) },
        tutu = m.pop(9, 61), tiara = m.pop(14, 60), tongs = m.pop(19, 55),
        ["top-jaw"] = m.sway(21, 52, { r = 22 }, 6), ["low-jaw"] = m.sway(21, 52, { r = -22 }, 6),
        coin = m.spray { from = 18, to = 44, count = 8, x = -50, y = -20, angle = 180, spread = 60, speed = 4,
                         gravity = 0.9 },
        sparkle = m.spray { from = 17, count = 8, y = -70, spread = 180, speed = 8 },
      },
    },
  },
}
