-- The cage of the purser's parrot, who is asleep and has been for years.

local m = require "lib.motion"
local object = require "lib.object"
local p = require "town.buildings.ship.poses"

return object.define {
  id = 109,
  name = "Parrot's cage",
  move = { type = "swing", strength = 10, sound = "HINGE SQUEAK", length = 12, play = { head = m.wave({ r = 18 }, 12) } },
  powers = {
    -- Her head shoots out on a spring.
    object.power {
      name = "Squawk", level = 10, strength = 41, volume = 41, sound = "LITTLE BIRD", strike = 12, length = 46, mood = "gape",
      play = {
        head = { p.hold(12, 34, { x = 76, y = 14, s = 1.45 }, { x = -8, r = -20 }), m.wobble(13, 36, { y = 16, r = 20 }, 7) },
        spring = { p.emerge(12, 35, { sx = 0.1 }), m.wobble(13, 36, { r = 10 }, 7) },
        jaw = m.sway(12, 36, { r = 40, y = 3 }, 4),
        feather = m.spray { from = 12, count = 6, y = 84, spread = 170, speed = 5, gravity = 0.2, spin = 14, life = 24 },
      },
    },
    -- She outgrows the cage, and wears it.
    object.power {
      name = "Big Polly", level = 55, strength = 75, volume = 69, sound = "BIG BIRD", strike = 16, length = 60,
      play = {
        all = { p.hold(16, 48, { y = 44 }, { sx = 1.15, sy = 0.9 }), m.sway(18, 48, { y = 9 }, 8) },
        head = m.hide(15, 49), body = m.hide(15, 49), polly = { m.pop(14, 52), m.sway(18, 48, { r = 12 }, 16) },
        mandible = m.sway(16, 48, { r = 24, y = 4 }, 6),
        wings = { p.pair, p.emerge(16, 48, { s = 0.2 }) }, wing = m.sway(16, 50, { r = 32 }, 8),
        talons = p.emerge(18, 46, { sy = 0.1 }),
        feather = m.spray { from = 13, to = 36, count = 6, y = 90, spread = 180, speed = 7, gravity = 0.2, spin = 14, life = 20 },
      },
    },
  },
}
