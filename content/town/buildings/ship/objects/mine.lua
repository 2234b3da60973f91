-- A barnacled mine, which the diver takes for a rare sort of urchin.

local m = require "lib.motion"
local object = require "lib.object"
local p = require "town.buildings.ship.poses"

return object.define {
  id = 141,
  name = "Old sea mine",
  move = { type = "float", strength = 18, sound = "EVIL BUZZ HUM", length = 10, play = { horns = m.wave({ s = 1.1 }, 10) } },
  powers = {
    -- It ticks louder and louder, and strikes the hour.
    object.power {
      name = "Tick tock", level = 20, strength = 54, volume = 48, sound = "LITTLE BIRD", strike = 24, length = 54, mood = "laugh",
      play = {
        -- The mine stays whole, horns and all: the clock springs up out of its crown.
        horns = m.sway(2, 24, { r = 14 }, 6),
        all = { { 22, s = 1.25 }, { 25, s = 1, ease = "out" } },
        cap = m.wobble(24, 40, { y = -4 }, 4),
        cuckoo = { p.emerge(24, 43, { sy = 0.1 }), m.at { y = -34 }, m.sway(26, 44, { r = -22, sy = 1.2 }, 9) },
        note = m.spray { from = 26, to = 36, count = 2, x = -44, y = -172, angle = -60, spread = 20, speed = 5 },
      },
    },
    -- It goes off, and the diver was right: it is an urchin.
    object.power {
      name = "Kaboom", level = 65, strength = 90, volume = 84, sound = "SMASH CRACK", strike = 16, length = 62,
      play = {
        horns = { { 13, s = 0.6 }, { 50 } }, blast = { m.pop(15, 26), m.at { s = 0.88, x = -14, y = -34 } },
        all = { { { 14, s = 0.75 }, { 17, s = 1.1, y = -38, ease = "out" }, { 26, y = 0 }, { 50 } }, m.shake(4, 15, 3), m.hop(24, 52, 60, 2),
                m.sway(24, 54, { x = 50 }, 30) },
        spines = m.copies(18, function(number)
          return { p.emerge(17, 50, { s = 0.3 }), m.at { r = number * 20, s = 0.8 + number % 2 * 0.2 },
                   m.sway(20, 52, { sy = 1.12, r = 5 }, 6, number / 2) }
        end),
        puff = m.spray { from = 17, count = 9, y = -50, spread = 110, speed = 11, size = 1.5 },
      },
    },
  },
}
