-- A set of false teeth, awaiting collection.

local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 61,
  name = "False teeth",
  move = {
    type = "float", strength = 14, sound = "CUTE WOODEN SCUTTLE", length = 6,
    play = {
      upper = { m.wave({ r = 9 }, 6), m.at { r = 9 } },
    },
  },
  powers = {
    -- They find their feet, and pace the table talking.
    object.power {
      name = "Chatterbox", level = 0, strength = 36, volume = 34, sound = "WOODEN CLACK RATTLE", strike = 10, length = 52,
      mood = "laugh",
      play = {
        all = { { { 6, sy = 0.8 }, { 10, y = -22, sy = 1, ease = "out" }, { 22, x = -44 }, { 24, sx = -1 }, { 36, x = 30 },
                  { 38, sx = 1 }, { 44, x = 0 }, { 49, y = 0 } },
                m.hop(10, 44, 6, 8) },
        legs = m.pop(7, 49), ["left-leg"] = m.sway(10, 46, { r = 34 }, 6), ["right-leg"] = m.sway(10, 46, { r = -34 }, 6),
        upper = { { { 8 }, { 11, r = 16 }, { 43 }, { 47, r = 0 } }, m.sway(9, 46, { r = 16 }, 4) },
      },
    },
    -- They were made for a tiger.
    object.power {
      name = "Sabre tooth", level = 50, strength = 76, volume = 68, sound = "QUICK BONE CHOMP", strike = 22, length = 56,
      play = {
        all = { { 8, s = 0.85 }, { 16, s = 1.7, x = 20, y = -40, r = 8, ease = "back" }, { 19 },
                { 22, x = -80, y = 0, r = -12, ease = "in" }, { 31, x = -30, y = -50, r = 8 },
                { 34 }, { 37, x = -130, y = 10, r = -12, ease = "in" }, { 43 }, { 53, rest = true } },
        upper = { { 8 }, { 14, r = 46 }, { 19 }, { 22, r = 0, ease = "in" }, { 28, r = 46 }, { 34 },
                  { 37, r = 0, ease = "in" } },
        throat = { { 9, show = true, sy = 0.1 }, { 14, sy = 1 }, { 19 }, { 22, sy = 0.1, ease = "in" }, { 28, sy = 1 },
                   { 34 }, { 37, sy = 0.1, show = false, ease = "in" } },
        sabres = m.pop(11, 50), ["low-fangs"] = m.pop(12, 48),
        star = m.spray { from = 37, count = 5, x = -190, y = -40, spread = 180, life = 10 },
      },
    },
  },
}
