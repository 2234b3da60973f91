-- A wind-up gramophone with a horn like a flower.

local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 25,
  name = "Gramophone",
  body = { -46, -142, 96, 142 },
  move = { type = "float", strength = 14, sound = "EVIL BUZZ HUM", length = 12,
           play = { bell = m.wave({ s = 1.1 }, 6), crank = m.wave({ sy = 0 }, 12), horn = m.wave({ r = 6 }, 12) } },
  powers = {
    -- It coughs up its whole collection.
    object.power {
      name = "Greatest hits", level = 15, strength = 46, volume = 46, sound = "EVIL MUSIC", strike = 11, length = 50,
      mood = "laugh",
      play = {
        crank = m.sway(2, 40, { sy = -0.6 }, 5),
        horn = { { 6, r = -18 }, { 9, r = 14, ease = "back" }, { 40 } }, bell = m.sway(7, 38, { s = 1.25 }, 5),
        record = m.spray { from = 7, to = 25, count = 7, x = 44, y = -100, angle = 70, spread = 30, speed = 13, gravity = 0.6,
                           spin = 8, life = 17, size = 1.2 },
        note = m.spray { from = 8, to = 32, count = 6, x = 30, y = -130, angle = 10, spread = 40, speed = 5 },
      },
    },
    -- The horn is a flower, and the flower is hungry: a trap opens in its mouth.
    object.power {
      name = "Snapdragon", level = 60, strength = 80, volume = 58, sound = "QUICK BONE CHOMP", strike = 20, length = 58,
      play = {
        leaves = { m.pop(4, 52), m.wave({ r = 10 }, 10) }, bloom = { m.pop(8, 51), m.at { x = 34, y = -18 } },
        horn = { { 16, r = -30, s = 1.3 }, { 20, r = 30, s = 1.4, ease = "in" }, { 27, r = -20 }, { 31, r = 44, ease = "in" },
                 { 38, r = -24 },
                 { 42, r = 20, ease = "in" }, { 52, rest = true } },
        upper = { { 16, r = -44 }, { 20, r = 0, ease = "in" }, { 27, r = -44 }, { 31, r = 0, ease = "in" }, { 38, r = -44 },
                  { 42, r = 0, ease = "in" } },
        lower = { { 16, r = 26 }, { 20, r = 0, ease = "in" }, { 27, r = 26 }, { 31, r = 0, ease = "in" }, { 38, r = 26 },
                  { 42, r = 0, ease = "in" } },
      },
    },
  },
}
