-- A bag of tonic on a stand.

local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 46,
  name = "Drip stand",
  powers = {
    -- The tube takes aim, and the bag wrings itself out.
    object.power {
      name = "Squirt", level = 0, strength = 20, volume = 0, sound = "WATER SHOOT", strike = 15, length = 48,
      mood = "laugh",
      play = {
        tube = { { 3 }, { 11, morph = 1 }, { 36 }, { 45, morph = 0 } },
        nozzle = { { { 3 }, { 11, x = -88, y = -58, r = -130 }, { 36 }, { 45, rest = true } },
                   m.sway(14, 36, { r = 12 }, 5) },
        bag = { { 12, sx = 1.3 }, { 16, sx = 0.7, sy = 1.05 }, { 22, sx = 1.1 }, { 27, sx = 0.65 }, { 36 } },
        tonic = { { 14 }, { 32, sy = 0.15, sx = 0.5 }, { 38 } },
        squirt = m.spray { from = 15, to = 31, count = 14, x = -68, y = -138, angle = -42, spread = 10, speed = 10,
                           gravity = 1.3, aim = true, life = 16 },
      },
    },
    -- The bag unhooks itself and flies a circuit as a vampire bat.
    object.power {
      name = "Night feed", level = 30, strength = 52, volume = 14, sound = "BAT ATTACK", strike = 16, length = 62,
      play = {
        bag = { { { 12, sy = 0.8, sx = 1.15 }, { 17, rest = true, s = 1.3, y = -14, ease = "out" },
                  { 27, x = -130, y = 50, r = -18 }, { 34, x = -60, y = -10, r = 10 },
                  { 44, x = 90, y = 50, r = 18 }, { 54, rest = true } }, m.sway(16, 52, { y = 6 }, 5) },
        ["left-wing"] = { m.pop(13, 57), m.sway(14, 56, { r = 34 }, 5) },
        ["right-wing"] = { m.pop(13, 57), m.sway(14, 56, { r = -34 }, 5) },
        ears = m.pop(7, 58), fangs = m.pop(15, 56),
        stand = m.wobble(16, 44, { r = 5 }, 8),
        tube = { { 15 }, { 19, a = 0 }, { 51 }, { 55, a = 1 } }, nozzle = m.hide(17, 53),
      },
    },
  },
}
