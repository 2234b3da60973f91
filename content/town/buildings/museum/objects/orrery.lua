-- A clockwork model of the sun and its planets.

local m = require "lib.motion"
local object = require "lib.object"

local SUN_Y = -140
-- Where each planet is drawn, and how far out it flies.
local PLANETS = { ringed = { -68, -114, 150 }, earth = { 66, -128, 120 }, red = { -40, -96, 90 }, small = { 38, -98, 62 } }

--- Adds to `play` a track for each planet, made by `trackOf(x, y, radius)`.
local function withPlanets(play, trackOf)
  for id, planet in pairs(PLANETS) do play[id] = trackOf(table.unpack(planet)) end
  return play
end

return object.define {
  id = 28,
  name = "Orrery",
  powers = {
    -- The planets leave their arms and race.
    object.power {
      name = "Leap year", level = 15, strength = 46, volume = 38, sound = "CLICKY ALIEN BEAM", strike = 10, length = 54,
      mood = "dizzy",
      play = withPlanets({ arms = m.sway(8, 48, { sx = 0.5 }, 8), corona = m.spin(2, 52, 3),
                           sun = m.squash(10) }, function(x, y, radius)
        return function(frame)
          local out, angle = math.max(0, math.min(1, (frame - 6) / 6, (52 - frame) / 8)), frame * 42 / radius + radius
          return { x = out * (radius * math.cos(angle) - x), y = out * (radius * 0.4 * math.sin(angle) + SUN_Y - y),
                   s = 1 + out * (0.2 + 0.25 * math.sin(angle)), z = out > 0 and math.sin(angle) < 0 and -1 or 0 }
        end
      end),
    },
    -- The sun goes out, eats its planets, and burps them up.
    object.power {
      name = "Black hole", level = 55, strength = 82, volume = 65, sound = "EVIL BUZZ MOMENT", strike = 15, length = 62,
      play = withPlanets({
        sun = { { 9, s = 1.45 }, { 14, s = 0.05, ease = "in" }, { 52 }, { 59, s = 1, ease = "back" } },
        hole = { m.pop(14, 54), { { 14 }, { 44, s = 1.35 }, { 47, s = 1.1 } } }, swirl = m.spin(14, 56, -3, "linear"),
        gulp = m.wave({ sy = 1.3 }, 6),
        arms = { { 15 }, { 40, sx = 0.3 }, { 46 }, { 56, sx = 1, ease = "elastic" } },
      }, function(x, y, radius)
        local eaten = 16 + radius // 6
        return { { 14 }, { 18, x = x, y = 10, s = 1.3, ease = "out" }, { eaten - 5 },
                 { eaten, x = -x, y = SUN_Y + 16 - y, s = 0, r = 300, ease = "in" },
                 { 46 }, { 51, x = x, y = -50, s = 1.2, r = 0, ease = "out" }, { 60, rest = true, ease = "bounce" } }
      end),
    },
  },
}
