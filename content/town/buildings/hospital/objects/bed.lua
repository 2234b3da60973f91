-- An iron bed with nobody in it, as far as anyone knows.

local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 47,
  name = "Empty bed",
  move = {
    type = "slide", strength = 15, sound = "WHEEL SQUEAK RUMBLE 2", length = 8,
    play = {
      bedding = { m.wave({ r = 2 }, 8), m.at { r = 2 } }, pillow = m.wave({ sy = 1.1 }, 4),
    },
  },
  powers = {
    -- Something crawls down under the blanket and puts its paws out, shivering.
    object.power {
      name = "Cold feet", level = 10, strength = 43, volume = 32, sound = "PLUCK BOING", strike = 22, length = 52,
      mood = "gape",
      play = {
        lump = { { 2, x = 24 }, { 7, morph = 1 }, { 11, morph = 0.5, x = 12 }, { 15, morph = 1, x = 0 },
                 { 19, morph = 0.5, x = -10 },
                 { 22, morph = 1, x = 26, sy = 1.3 }, { 42 }, { 49, rest = true } },
        feet = { m.pop(21, 47), m.at { s = 1.4 }, m.sway(23, 45, { r = 12 }, 4) },
        pillow = m.hop(22, 32, 30),
      },
    },
    -- The mattress is the top jaw of a crocodile.
    object.power {
      name = "Bed bite", level = 55, strength = 82, volume = 73, sound = "LID SLAM", strike = 22, length = 60,
      play = {
        all = { { 17, x = 14 }, { 22, x = -40, ease = "in" }, { 30, x = -20 }, { 34, x = -64, ease = "in" },
                { 42, x = -44 }, { 46, x = -80, ease = "in" } },
        bedding = { { 4 }, { 12, r = 36 }, { 19, r = 40 }, { 22, r = 2, ease = "in" }, { 27, r = 36 }, { 31 },
                    { 34, r = 2, ease = "in" }, { 39, r = 36 },
                    { 43 }, { 46, r = 0, ease = "in" } },
        gullet = { { 4, show = true, sy = 0.05 }, { 12, sy = 1.15 }, { 19, sy = 1.3 }, { 22, sy = 0.05, ease = "in" },
                   { 27, sy = 1.15 }, { 31 },
                   { 34, sy = 0.05, ease = "in" }, { 39, sy = 1.15 }, { 43 },
                   { 46, sy = 0.05, show = false, ease = "in" } },
        tongue = m.sway(8, 46, { r = 6, sx = 1.15 }, 5),
        ["low-teeth"] = m.show(6, 46), ["top-teeth"] = m.pop(5, 54),
        feather = { copies = { m.spray { from = 13, to = 20, count = 6, x = -110, y = -60, angle = -30, speed = 8,
                                         gravity = 0.5, spin = 20, life = 15 },
                               m.spray { from = 24, to = 44, count = 7, x = -110, y = -60, angle = -30, speed = 8,
                                         gravity = 0.5, spin = 20, life = 15, seed = 1 } } },
      },
    },
  },
}
