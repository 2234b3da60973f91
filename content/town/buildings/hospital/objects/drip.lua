-- A bag of tonic on a stand.

local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 46,
  name = "Drip stand",
  powers = {
    -- The tube comes up with a much bigger needle, and tries it.
    object.power {
      name = "Just a scratch", level = 0, strength = 33, volume = 20, sound = "WATER SHOOT", strike = 15, length = 48,
      mood = "sly",
      play = {
        tube = { { 2 }, { 9, morph = 1 }, { 39 }, { 46, morph = 0 } },
        nozzle = { { 2 }, { 9, x = -88, y = -58, r = -130, s = 0.3 }, { 39 }, { 46, rest = true } },
        syringe = { m.pop(7, 42), { { 24 }, { 29, r = -20, x = 10 }, { 32, r = -60, x = -14, ease = "in" }, { 42 } } },
        plunger = { { 11 }, { 19, x = -15, y = -28, ease = "out" }, { 44 } },
        dose = { { 11 }, { 19, s = 0.3, ease = "out" }, { 44 } },
        bag = { { 12, sx = 1.3 }, { 16, sx = 0.7, sy = 1.05 }, { 22, sx = 1.1 }, { 27, sx = 0.75 }, { 36 } },
        tonic = { { 14 }, { 28, sy = 0.15, sx = 0.5 }, { 38 } },
        squirt = m.spray { from = 11, to = 24, count = 12, x = -110, y = -226, angle = -32, spread = 22, speed = 10,
                           gravity = 1.5, aim = true, life = 18 },
      },
    },
    -- The bag unhooks itself and flies a circuit as a vampire bat.
    object.power {
      name = "Night feed", level = 50, strength = 90, volume = 100, sound = "BAT ATTACK", strike = 16, length = 62,
      play = {
        bag = { { { 12, sy = 0.8, sx = 1.15 }, { 17, rest = true, s = 1.15, y = 26, ease = "out" },
                  { 27, x = -130, y = 50, r = -18 }, { 34, x = -60, y = 24, r = 10 },
                  { 44, x = 30, y = 24, r = 12 }, { 54, rest = true } }, m.sway(16, 52, { y = 6 }, 5) },
        -- The wings beat below the level of the hanging cast beside the stand, never up into it.
        ["left-wing"] = { m.pop(13, 57), m.at { r = -12 }, m.sway(14, 56, { r = -22 }, 5) },
        ["right-wing"] = { m.pop(13, 57), m.at { r = 12 }, m.sway(14, 56, { r = 22 }, 5) },
        ears = m.pop(7, 58), fangs = m.pop(15, 56),
        stand = m.wobble(16, 44, { r = 5 }, 8),
        tube = { { 15 }, { 19, a = 0 }, { 51 }, { 55, a = 1 } }, nozzle = m.hide(17, 53),
      },
    },
  },
}
