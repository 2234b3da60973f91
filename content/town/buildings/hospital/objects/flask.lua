-- A new cure, left on the burner.

local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 68,
  name = "Bubbling flask",
  powers = {
    -- The burner roars, and it froths at the mouth.
    object.power {
      name = "Boil over", level = 10, strength = 30, volume = 12, sound = "FIRE BOIL", strike = 14, length = 50,
      mood = "dizzy",
      play = {
        fire = { { { 8, s = 1.8, sx = 1.6 }, { 38 } }, m.sway(4, 42, { skew = 16 }, 3) },
        vessel = { m.shake(6, 38), m.squash(14) },
        foam = { m.pop(13, 46), m.at { s = 1.3, z = 1 }, m.sway(14, 44, { sx = 1.15, sy = 0.9 }, 6) },
        bubble = m.spray { from = 14, to = 34, count = 14, y = -150, spread = 80, speed = 5, size = 1.6 },
        flame = m.spray { from = 8, to = 30, count = 8, y = -30, spread = 100, speed = 4, life = 9 },
      },
    },
    -- The fumes stand up and flex their muscles.
    object.power {
      name = "Strong stuff", level = 65, strength = 82, volume = 20, sound = "EVIL MUSIC", strike = 20, length = 64,
      play = {
        fire = { { 6, s = 1.6 }, { 20, s = 1 } },
        vessel = { { 17, sx = 1.4, sy = 1.1 }, { 20, sx = 0.8 }, { 32, rest = true, ease = "elastic" } },
        potion = { { 18 }, { 23, s = 0 }, { 54 }, { 60, s = 1 } },
        genie = { { { 18, show = true, s = 0.1 }, { 23, s = 1.15, sy = 0.8, sx = 1.15, ease = "back" },
                    { 32, r = -40, sy = 1 }, { 44, r = 40 }, { 52, r = 0, sy = 0.8 }, { 59, s = 0.1, show = false } } },
        ["left-fist"] = m.sway(22, 54, { r = 28, s = 1.2 }, 8), ["right-fist"] = m.sway(22, 54, { r = -28, s = 1.2 }, 8),
        grin = m.sway(22, 54, { sy = 1.3 }, 5),
        puff = m.spray { from = 19, count = 6, y = -126, spread = 100, speed = 8, life = 10 },
      },
    },
  },
}
