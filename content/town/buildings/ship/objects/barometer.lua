-- A barometer that makes the weather it foretells.

local m = require "lib.motion"
local object = require "lib.object"
local p = require "town.buildings.ship.poses"

--- One animal's way out of the cloud at `frame`, down to the deck at `x` and off along it.
local function downpour(frame, x, turn)
  return { { frame, show = true, x = x, y = -90, s = 1, ease = "snap" }, { frame + 11, y = 80, s = 1.5, r = turn, ease = "in" },
           { frame + 16, x = x + 30, y = 46, r = 0, ease = "out" }, { frame + 21, x = x + 60, y = 80, ease = "in" },
           { frame + 23, s = 0.2, show = false } }
end

return object.define {
  id = 124,
  name = "Barometer",
  body = { -35.5, -135.55, 71, 139.05 },
  powers = {
    -- The needle drops, and a cloud comes out and rains just what the saying says.
    object.power {
      name = "Cats and dogs", level = 0, strength = 29, volume = 17, sound = "CAT MIAOW", strike = 16, length = 54, mood = "sad",
      play = {
        needle = p.hold(8, 44, { r = -90 }), mercury = p.hold(8, 44, { sy = 0.2 }), case = m.squash(10, 0.1),
        cloud = { m.pop(7, 50), { { 7 }, { 13, x = 120, y = -56, ease = "out" }, { 50 } }, m.sway(13, 46, { sx = 1.1, sy = 0.9 }, 7) },
        cat = { copies = { downpour(9, 80, -30), downpour(20, 170, 40), downpour(28, 110, 20) } },
        dog = { copies = { downpour(12, 160, 30), downpour(24, 76, -40), downpour(31, 170, -20) } },
        drop = m.spray { from = 11, to = 40, count = 10, x = 120, y = -86, angle = 180, spread = 34, speed = 8, gravity = 0.9,
                         life = 13, aim = true, size = 1.2 },
      },
    },
    -- It spins up a whirlwind with itself for its eye, and somebody's washing.
    object.power {
      name = "Weather eye", level = 35, strength = 62, volume = 62, sound = "THUNDER STRIKE", strike = 16, length = 62,
      mood = "fierce",
      play = {
        needle = m.spin(2, 54, -8), mercury = p.drift(2, 12, 50, { sy = 1.8 }),
        all = { { 14 }, { 32, x = 130 }, { 40 }, { 54, x = 0 } },
        case = { m.spin(12, 54, 3), p.drift(10, 18, 50, { y = 6, s = 0.9 }) },
        twister = { p.emerge(13, 50, { sx = 0.1, sy = 0.6 }), m.at { sx = 0.84 }, m.sway(14, 52, { skew = 8 }, 10) },
        gusts = m.sway(16, 52, { x = 5 }, 3),
        umbrella = m.orbit { from = 10, to = 52, count = 1, y = 34, rx = 76, period = 14, size = 1.6 },
        bloomers = { m.orbit { from = 5, to = 52, count = 2, y = -36, rx = 62, period = 20, size = 1.2 }, m.wave({ r = 20 }, 6) },
        bolt = m.spray { from = 13, to = 40, count = 6, x = 70, y = -110, spread = 120, speed = 12, life = 9, size = 1.5,
                         aim = true },
      },
    },
  },
}
