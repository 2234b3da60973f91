-- A machine for making sparks, to no known end.

local m = require "lib.motion"
local object = require "lib.object"

local THROWN = { { 4, r = -16 }, { 9, r = 84, ease = "in" }, { 36 } }

--- Arcs that jump to a new place every other frame.
local function arcing(from, to, count)
  return m.copies(count, function(n)
    return function(frame)
      local chance = m.noise(frame // 2, n)
      return { show = frame >= from and frame <= to, r = 360 * (n + chance) / count, s = 0.8 + chance / 2 }
    end
  end)
end

return object.define {
  id = 24,
  name = "Spark coil",
  powers = {
    object.power {
      name = "Crackle", level = 0, strength = 33, volume = 32, sound = "ELECTRIC FIZZLE", strike = 10, length = 42,
      play = { lever = THROWN, arc = arcing(10, 34, 4), column = { m.squash(10), m.shake(11, 34) } },
    },
    -- It takes after its inventor.
    object.power {
      name = "Hair-raiser", level = 30, strength = 60, volume = 52, sound = "ELECTRIC JOLT", strike = 12, length = 52, mood = "dizzy",
      play = {
        lever = THROWN,
        column = { { { 10, sy = 0.7 }, { 13, sy = 1.1, s = 1.1, ease = "back" }, { 42 } }, m.sway(14, 46, { skew = 22 }, 11) },
        hair = { m.pop(12, 47), m.wave({ s = 1.12 }, 3) }, professor = m.pop(12, 47),
        bolt = m.spray { from = 12, to = 36, count = 12, y = -190, spread = 120, speed = 10, life = 12, aim = true },
      },
    },
    -- It makes its own weather.
    object.power {
      name = "Brainstorm", level = 90, strength = 100, volume = 90, sound = "THUNDER STRIKE", strike = 22, length = 66,
      play = {
        lever = THROWN, arc = arcing(9, 18, 3),
        column = { m.shake(9, 20, 3), { { 14 }, { 20, sy = 0.6 }, { 54 } } },
        puff = m.spray { from = 6, to = 14, y = -170, speed = 5, life = 10 },
        cloud = { m.pop(12, 60), { { 20, s = 0.9 }, { 23, s = 1.2 }, { 52 } }, m.sway(24, 56, { x = 50 }, 30) },
        strike = m.copies(3, function(n)
          return { m.blink(19 + 3 * n, 52, 3), m.at { x = 56 * (n - 2), r = -16 * (n - 2), sy = 0.88 } }
        end),
        drop = m.spray { from = 22, to = 50, count = 22, y = -160, angle = 180, spread = 45, speed = 14, life = 11, aim = true },
      },
    },
  },
}
