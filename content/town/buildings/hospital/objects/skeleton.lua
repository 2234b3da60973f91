-- The skeleton on which the students learn their bones.

local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 52,
  name = "Class skeleton",
  move = {
    type = "swing", strength = 15, sound = "CUTE BONES RATTLE", length = 12,
    play = {
      ["left-leg"] = m.wave({ r = 18 }, 12), ["right-leg"] = m.wave({ r = 18 }, 12, 0.2), jaw = m.wave({ y = 2 }, 4),
      ["left-arm"] = m.wave({ r = 22 }, 12, 0.3), ["right-arm"] = m.wave({ r = 22 }, 12, 0.5),
    },
  },
  powers = {
    -- It drops its skull, and keeps it up with its feet.
    object.power {
      name = "Heads up", level = 15, strength = 46, volume = 38, sound = "QUICK BONE CHOMP", strike = 14, length = 56,
      mood = "laugh",
      play = {
        skull = { { { 6, r = 20 }, { 14, x = 66, y = 130, r = 120, ease = "in" },
                    { 20, x = 0, y = 60, r = 0, ease = "out" }, { 26, x = -66, y = 130, r = -160, ease = "in" },
                    { 32, x = 0, y = 60, r = 0, ease = "out" }, { 38, x = 66, y = 130, r = 160, ease = "in" },
                    { 48, x = 0, y = -10, r = 360, ease = "out" }, { 51, y = 0 }, { 56 } } },
        ["right-leg"] = { { 10 }, { 14, r = -58 }, { 20, r = 0 }, { 34 }, { 38, r = -64 }, { 45, r = 0 } },
        ["left-leg"] = { { 22 }, { 26, r = 58 }, { 32, r = 0 } },
        ["left-arm"] = { { 8 }, { 13, r = 110 }, { 46 } }, ["right-arm"] = { { 8 }, { 13, r = -110 }, { 46 } },
        jaw = m.sway(10, 50, { y = 4 }, 4), bow = m.spin(46, 55, 2),
      },
    },
    -- It falls in a heap, and gets up wrongly assembled, as a dog.
    object.power {
      name = "Bad dog", level = 50, strength = 75, volume = 69, sound = "BARK", strike = 22, length = 68,
      play = {
        trunk = { { 4 }, { 11, y = 156, r = 70, ease = "in" }, { 16 }, { 22, y = 96, r = 90, s = 1.25, ease = "back" },
                  { 56 }, { 65, rest = true } },
        skull = { { { 6 }, { 13, x = 50, y = 214, r = 100, ease = "in" }, { 17 },
                    { 22, x = 42, y = 128, r = -14, s = 1.3, ease = "back" }, { 57 }, { 66, rest = true } },
                  m.hop(22, 54, 14, 4) },
        ["left-leg"] = { { { 3 }, { 9, y = 134, r = 90, ease = "in" }, { 16 }, { 21, x = -36, y = 62, r = 14 }, { 55 },
                           { 64, rest = true } }, m.sway(22, 54, { r = 16 }, 8) },
        ["right-leg"] = { { { 3 }, { 9, y = 134, r = -90, ease = "in" }, { 16 }, { 21, x = -46, y = 60, r = -12 }, { 55 },
                            { 64, rest = true } }, m.sway(22, 54, { r = -16 }, 8) },
        ["left-arm"] = { { { 4 }, { 11, y = 186, r = 80, ease = "in" }, { 16 }, { 21, x = 36, y = 124, r = 4 }, { 55 },
                           { 64, rest = true } }, m.sway(22, 54, { r = -20 }, 8) },
        ["right-arm"] = { { { 4 }, { 11, y = 186, r = -80, ease = "in" }, { 16 }, { 21, x = -6, y = 124, r = -14 }, { 55 },
                            { 64, rest = true } }, m.sway(22, 54, { r = 20 }, 8) },
        ears = m.pop(20, 58), jaw = { { { 20 }, { 22, y = 3 }, { 54 } }, m.sway(22, 54, { y = 3 }, 8) },
        spare = { m.pop(20, 58), m.at { x = -58, y = 184, s = 1.4, r = -30 }, m.sway(20, 58, { r = 30, x = 8 }, 4) },
      },
    },
  },
}
