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
    -- The Earth lies out on a towel and the sun turns itself up. Only the place under the dark glasses is spared.
    object.power {
      name = "Sunburn", level = 15, strength = 46, volume = 38, sound = "FIRE BOIL", strike = 14, length = 56, mood = "sly",
      play = {
        earth = { { 5, x = 64, y = 60, s = 1.4 }, { 6, s = 0 }, { 50 }, { 51, s = 1.4 } },
        towel = m.pop(2, 53), bather = { m.pop(5, 53), m.shake(18, 25), m.hop(26, 48, 46, 3) },
        burnt = { m.blink(20, 25, 1), m.show(26, 53) }, limbs = m.sway(26, 50, { r = 16 }, 4),
        sun = { { 11, s = 0.8 }, { 16, s = 1.5, x = 10, y = -14, ease = "back" }, { 44 } },
        corona = { m.spin(12, 50, 1), m.sway(14, 46, { s = 1.2 }, 4) }, arms = m.wobble(14, 34, { r = 6 }),
        heat = m.copies(3, function(number)
          return { m.show(14, 30), m.at { r = 16 * number - 44, x = 14, y = -14 }, m.wave({ s = 1.12 }, 4, number / 3) }
        end),
        puff = m.spray { from = 26, to = 42, count = 6, x = 130, y = -130, spread = 30, speed = 5, size = 0.8 },
      },
    },
    -- The sun goes out, eats its planets, and burps them up.
    object.power {
      name = "Black hole", level = 55, strength = 82, volume = 65, sound = "EVIL BUZZ MOMENT", strike = 15, length = 62,
      play = withPlanets({
        sun = { { 9, s = 1.45 }, { 14, s = 0.05, ease = "in" }, { 52 }, { 59, s = 1, ease = "back" } },
        hole = { m.pop(14, 54), { { 14 }, { 44, s = 1.35 }, { 47, s = 1.1 } } },
        swirl = { m.pop(14, 54), { { 14 }, { 44, s = 1.35 }, { 47, s = 1.1 } }, m.spin(14, 56, -3, "linear") },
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
