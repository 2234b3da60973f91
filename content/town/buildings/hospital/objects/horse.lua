-- A dappled rocking horse.

local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 40,
  name = "Rocking horse",
  move = {
    type = "slide", strength = 13, sound = "WOOD CREAK", length = 16,
    play = {
      all = m.wave({ r = 9 }, 16), tail = m.wave({ r = 20 }, 8), head = m.wave({ r = -7 }, 16, 0.2),
    },
  },
  powers = {
    -- It rocks back, kicks up its heels and loses its shoes.
    object.power {
      name = "Buck", level = 0, strength = 34, volume = 28, sound = "WOODEN CLACK RATTLE", strike = 15, length = 44,
      play = {
        all = { { 10, r = -16, x = -10 }, { 15, r = 28, x = 18, y = -24, ease = "out" }, { 22, r = -10, x = -6, y = 0 },
                { 27, r = 26, x = 16, y = -20, ease = "out" },
                { 35, r = -8, x = -4, y = 0 } },
        head = { { 10, r = -20 }, { 15, r = 24 }, { 22, r = -14 }, { 27, r = 24 } },
        tail = { { 12 }, { 16, r = 90, ease = "back" }, { 30 } },
        hindleg = { { 10, r = -10 }, { 15, r = 75, ease = "out" }, { 22, r = 0 }, { 27, r = 65, ease = "out" }, { 35, r = 0 } },
        shoe = m.spray { from = 12, to = 27, count = 4, x = -64, y = -66, angle = -40, spread = 20, speed = 11,
                         gravity = 0.9, spin = 30, size = 2, life = 15 },
      },
    },
    -- Bat's wings and a burning mane lift it off its rockers.
    object.power {
      name = "Night mare", level = 45, strength = 70, volume = 62, sound = "HORSE NEIGH", strike = 18, length = 62,
      play = {
        -- It rears under the toy shelf, not up into the teddy and the blocks on it.
        steed = { { { 12, sy = 0.85, r = 5 }, { 19, y = -8, r = -24, s = 1.08, sy = 1, ease = "back" }, { 48 },
                    { 56, rest = true, ease = "in" } },
                  m.sway(20, 50, { y = 7 }, 8) },
        wing = { m.pop(14, 55), m.sway(17, 52, { sy = 0.65, r = -16 }, 8) },
        ["far-wing"] = { m.pop(14, 55), m.sway(17, 52, { sy = 0.65, r = 12 }, 8) },
        ["mane-fire"] = { m.pop(16, 54), m.sway(16, 54, { s = 1.12 }, 3) },
        ["tail-fire"] = { m.pop(16, 54), m.sway(16, 54, { r = 14 }, 4) },
        tail = m.hide(18, 51), glare = m.pop(12, 55),
        jaw = { { 16 }, { 19, r = 36 }, { 46 } },
        foreleg = { { { 16 }, { 20, r = -40 }, { 48 } }, m.sway(20, 48, { r = 30 }, 6) },
        rockers = m.wobble(18, 54, { r = 10 }, 10),
      },
    },
  },
}
