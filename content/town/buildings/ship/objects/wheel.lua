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
      play = {
        wheel = { { 9, r = 50 }, { 30, r = -700, ease = "linear" }, { 48, r = 0, ease = "out" } },
        helm = { { 13 }, { 22, x = -70, y = 36, ease = "in" }, { 30, x = -140, ease = "out" }, { 39, x = -60, ease = "in" }, { 44, x = -14, y = -34, ease = "out" }, { 48, rest = true, ease = "in" } },
        post = m.wobble(13, 34, { skew = 12 }), puff = m.spray { from = 22, to = 32, count = 4, x = -90, y = -8, angle = 60, spread = 20, speed = 4, size = 0.7 },
      },
    },
    -- It fires off its handles, and grows a new set.
    object.power {
      name = "All hands", level = 25, strength = 55, volume = 45, sound = "STAB", strike = 16, length = 50,
      play = {
        wheel = m.spin(2, 30, 2), helm = p.hold(16, 20, { s = 1.15 }, { s = 0.8 }),
        handles = { { 15 }, { 16, s = 0.6, show = false }, { 36, show = true }, { 44, s = 1, ease = "back" } },
        pin = m.copies(8, function(number)
          local angle = math.rad(number * 45)
          local function at(frame, reach) return { frame, show = true, x = math.sin(angle) * reach, y = -math.cos(angle) * reach * 0.7, ease = "out" } end
          return { m.at { y = -106, r = number * 45, s = 1.3 }, m.wobble(20, 38, { r = 16 }, 4),
                   { { 15 }, at(16, 70), at(20, 140), { 36 }, { 41, s = 0.1, show = false } } }
        end),
      },
    },
    -- It climbs to the ceiling on eight spokes and drops.
    object.power {
      name = "Eight legs", level = 80, strength = 95, volume = 73, sound = "EVIL BUZZ MOMENT", strike = 26, length = 68,
      play = {
        helm = { { 6 }, { 18, y = -90 }, { 23 }, { 27, y = 14, s = 1.35, ease = "in" }, { 36, y = -20, ease = "elastic" }, { 54 }, { 62, rest = true } },
        post = p.drift(8, 18, 54, { sy = 0.2 }),
        thread = { m.show(6, 60), { { 6 }, { 18, sy = 0.45 }, { 23 }, { 27, sy = 1 }, { 36, sy = 0.85 } } },
        handles = p.drift(4, 10, 56, { s = 0.6 }), spider = m.pop(10, 60),
        legs = { p.pair, p.emerge(10, 56, { s = 0.3 }) }, limbs = m.sway(10, 58, { r = 12, sx = 0.9 }, 6),
      },
    },
  },
}
