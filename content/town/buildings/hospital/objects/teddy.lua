-- A teddy bear with a bandaged head and one eye.

local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 42,
  name = "Poorly teddy",
  move = {
    type = "float", strength = 11, sound = "FABRIC FLAP", length = 12,
    play = {
      ["left-arm"] = { m.wave({ r = 40 }, 6), m.at { r = 40 } },
      ["right-arm"] = { m.wave({ r = -40 }, 6), m.at { r = -40 } },
      head = m.wave({ r = 8 }, 12),
    },
  },
  powers = {
    -- Its head flops off sideways on a column of stuffing, and it pulls it back on.
    object.power {
      name = "Loose stitch", level = 10, strength = 41, volume = 25, sound = "SQUEAKY STRETCH", strike = 14, length = 50,
      mood = "dizzy",
      play = {
        head = { { { 10, y = 5, sy = 0.85 }, { 15, x = -68, y = -14, r = -30, sy = 1, ease = "back" }, { 37 },
                   { 42, rest = true, ease = "bounce" } }, m.spin(15, 34, 2) },
        stuffing = { { 11, show = true, sy = 0.2, r = -76 }, { 15, sy = 1.7, ease = "back" }, { 37 },
                     { 41, sy = 0.2, show = false } },
        ["left-arm"] = { { { 16 }, { 22, r = 110 }, { 38 }, { 43, r = 0 } }, m.sway(20, 38, { r = 18 }, 5) },
        ["right-arm"] = { { { 16 }, { 22, r = -110 }, { 38 }, { 43, r = 0 } }, m.sway(20, 38, { r = 18 }, 5) },
        puff = m.spray { from = 15, count = 6, y = -50, spread = 110, size = 0.8, speed = 5, gravity = 0.3 },
      },
    },
    -- It remembers what sort of animal it is.
    object.power {
      name = "Grizzly", level = 60, strength = 80, volume = 70, sound = "DINO BITE", strike = 17, length = 56,
      play = {
        all = { { { 12, sx = 1.1, sy = 0.8 }, { 18, x = -10, sx = 1.42, sy = 1.42, y = 32, ease = "back" }, { 44 },
                  { 52, rest = true } }, m.shake(18, 40, 1.5) },
        fur = m.pop(14, 50), roar = { m.pop(15, 48), m.sway(18, 46, { sy = 1.2 }, 7) },
        face = { { 14 }, { 18, y = -7, s = 0.85 }, { 46 } },
        ["left-claws"] = m.pop(16, 50), ["right-claws"] = m.pop(16, 50),
        ["left-arm"] = { { 12, r = -20 }, { 18, r = 90, s = 1.3 }, { 26 }, { 29, r = -20 }, { 36, r = 90 }, { 44 } },
        ["right-arm"] = { { 12, r = 20 }, { 18, r = -90, s = 1.3 }, { 33 }, { 36, r = 20 }, { 42, r = -90 }, { 44 } },
      },
    },
  },
}
