-- A crate from the mountains, which nobody has cared to unpack.

local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 33,
  name = "Crate",
  move = { type = "slide", strength = 20, sound = "WOODEN CLACK RATTLE", length = 10,
           play = { box = m.wave({ skew = 6 }, 10), lid = { m.hop(1, 11, 12, 2), m.wave({ r = 5 }, 10) } } },
  powers = {
    -- A paw feels about for whatever is near.
    object.power {
      name = "Feeling about", level = 5, strength = 25, sound = "WOODEN CREAKY OPEN", strike = 10, length = 50, mood = "sly",
      play = {
        lid = { { 5 }, { 11, y = -25, r = 4 }, { 42 }, { 45, rest = true, ease = "in" } },
        peep = m.pop(7, 45),
        paw = { m.pop(14, 42), m.at { s = 1.2 }, m.sway(16, 42, { r = 16 }, 6), m.sway(16, 42, { sx = 1.25 }, 20) },
        box = m.wobble(45, 50, { sy = 0.9 }, 4),
      },
    },
    object.power {
      name = "Abominable", level = 30, strength = 58, volume = 24, sound = "LID SLAM", strike = 14, length = 60, mood = "gape",
      play = {
        box = { m.hop(2, 12, 10, 2), m.squash(14) },
        lid = { m.hop(2, 12, 16, 2), { { 13 }, { 18, y = -136, r = -12, ease = "back" }, { 48 }, { 54, rest = true, ease = "in" } },
                m.sway(18, 48, { x = 14, r = 8 }, 10) },
        yeti = { m.pop(13, 53), m.at { s = 1.12 }, m.sway(18, 48, { r = 6 }, 10) },
        leftArm = m.sway(16, 50, { r = 30 }, 6), rightArm = m.sway(16, 50, { r = 30 }, 6), howl = m.wave({ sy = 1.15 }, 4),
        flake = m.spray { from = 14, to = 40, count = 22, y = -130, spread = 120, speed = 10, gravity = 0.4, spin = 12, life = 18 },
      },
    },
  },
}
