-- A catering tin of sardines, tucked up for the night.

local m = require "lib.motion"
local object = require "lib.object"
local p = require "town.buildings.ship.poses"

return object.define {
  id = 137,
  name = "Tin of sardines",
  move = { type = "float", strength = 8, sound = "METAL RATTLE 3", length = 8,
           play = { key = m.wave({ r = 25 }, 8), tin = m.wave({ skew = 5 }, 8) } },
  powers = {
    -- The lid rolls back like a quilt, and they sit up one after another.
    object.power {
      name = "Wakey wakey", level = 0, strength = 31, volume = 19, sound = "ZIP FLIP", strike = 14, length = 54, mood = "laugh",
      play = {
        key = { { 14, x = -88, r = -720 }, { 44 }, { 52, rest = true } }, top = { { 14, sx = 0.05 }, { 44 }, { 52, sx = 1 } },
        sleepers = m.copies(3, function(number)
          return { p.emerge(11 + number * 3, 42 - number, { sy = 0.1 }), m.at { x = 54 - number * 24, s = 1.15 },
                   m.sway(22, 42, { r = 14 }, 12, number / 8) }
        end),
      },
    },
    -- They were not sardines.
    object.power {
      name = "Piranhas", level = 50, strength = 73, volume = 58, sound = "QUICK BONE CHOMP", strike = 14, length = 62,
      play = {
        tin = { m.sway(2, 13, { sx = 1.15, sy = 0.85 }, 4), m.squash(14) }, top = p.hold(10, 54, { sx = 0.05 }),
        key = { m.hop(10, 34, 120), m.spin(10, 34, 3) },
        piranha = m.copies(7, function(number)
          return function(frame)
            local t = (frame - 6 - number * 2) / 32
            if t < 0 or t > 1 then return end
            local angle, reach, side = t * 2 * math.pi, 44 + number * 5, number % 2 * 2 - 1
            return { show = true, x = side * math.sin(angle) * reach * 2, y = -46 - (1 - math.cos(angle)) * reach * 0.8,
                     r = -side * t * 360,
                     sx = side, sy = 1 + frame % 4 // 2 * 0.2, s = 1.2 * math.min(1, 8 * t, 8 * (1 - t)) }
          end
        end),
      },
    },
  },
}
