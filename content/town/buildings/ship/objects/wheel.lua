-- The wheel, which has ideas of its own about the course.

local m = require "lib.motion"
local object = require "lib.object"
local p = require "town.buildings.ship.poses"

return object.define {
  id = 121,
  name = "Ship's wheel",
  powers = {
    -- It spins so hard that it comes off and bowls round the deck.
    object.power {
      name = "Hard a-port", level = 0, strength = 34, volume = 30, sound = "CARTOON SPIN", strike = 12, length = 54, mood = "dizzy",
      rays = false,
      play = {
        wheel = { { 9, r = 50 }, { 30, r = -700, ease = "linear" }, { 48, r = 0, ease = "out" } },
        whirl = { m.show(10, 31), { { 10, r = 20 }, { 31, r = -320, ease = "linear" } } },
        helm = { { 13 }, { 22, x = -70, y = 36, ease = "in" }, { 30, x = -140, ease = "out" }, { 39, x = -60, ease = "in" },
                 { 44, x = -14, y = -34, ease = "out" }, { 48, rest = true, ease = "in" } },
        post = m.wobble(13, 34, { skew = 12 }),
        puff = m.spray { from = 22, to = 32, count = 4, x = -90, y = -8, angle = 60, spread = 20, speed = 4, size = 0.7 },
      },
    },
    -- Every handle puts out a hand, and they all grab at once.
    object.power {
      name = "All hands", level = 25, strength = 55, volume = 45, sound = "SHORT GHOST REACH", strike = 16, length = 50,
      play = {
        helm = p.hold(16, 42, { y = -14 }, { s = 0.8 }),
        wheel = { { 14, r = -45 }, { 16 }, { 44, r = 90, ease = "linear" }, { 50 } },
        hands = m.copies(8, function(number)
          return { p.emerge(15 + number % 2, 41, { s = 0.4 }),
                   { { 1, r = 45 * number }, { 16 }, { 44, r = 45 * number + 135, ease = "linear" }, { 50 } } }
        end),
        hand = m.sway(16, 44, { r = 22 }, 6),
      },
    },
    -- It spins itself into a giant starfish, which turns cartwheels along the bridge.
    object.power {
      name = "Star turn", level = 80, strength = 95, volume = 73, sound = "SQUISHY TENTACLE", strike = 26, length = 68,
      play = {
        helm = { { 8, y = -16 }, { 22, x = 30, y = -26, s = 0.85 }, { 27, x = 0, y = -24, s = 1.0, ease = "back" }, { 32 },
                 { 44, x = -150, y = -10 }, { 58, x = 0, y = -24 }, { 65, rest = true } },
        wheel = { m.spin(2, 24, 3, "in"), m.hide(26, 58) }, hub = m.hide(23, 58), post = m.wobble(26, 46, { skew = 16 }),
        starfish = { m.pop(22, 63), { { 32 }, { 44, r = -144 }, { 58, r = 0 } } },
        rays = m.copies(5, function(number) return m.at { r = 72 * number } end),
        limb = m.sway(24, 60, { skew = 20, sy = 1.08 }, 10), gape = m.sway(26, 60, { s = 1.14, r = 12 }, 7),
        drop = m.spray { from = 27, count = 10, y = -126, spread = 170, speed = 14, aim = true },
      },
    },
  },
}
