-- The boiler, which has been fed on cheap coal.

local m = require "lib.motion"
local object = require "lib.object"
local p = require "town.buildings.ship.poses"

return object.define {
  id = 132,
  name = "Boiler",
  powers = {
    -- The needle creeps into the red and the whistle blows its top.
    object.power {
      name = "Let off steam", level = 0, strength = 33, volume = 33, sound = "STEAM HISS PUFF", strike = 17, length = 52,
      mood = "gape",
      play = {
        needle = { { 16, r = 100 }, { 40, r = 0 } }, gauge = { p.drift(2, 15, 18, { s = 1.4 }), m.shake(8, 20) },
        drum = { { 15, sx = 1.22, sy = 1.05 }, { 17 }, { 40, sx = 0.86, sy = 0.95 } },
        whistle = { p.hold(14, 40, { y = -14, s = 1.4 }), m.shake(15, 40, 3) },
        puff = m.spray { from = 12, to = 34, count = 18, x = -54, y = -226, angle = -76, spread = 30, speed = 10, size = 1.55,
                         life = 13 },
        rivet = m.spray { from = 14, count = 6, y = -60, spread = 130, speed = 14, gravity = 1 },
      },
    },
    -- Its dinner comes back.
    object.power {
      name = "Heartburn", level = 30, strength = 60, volume = 56, sound = "TUBA BLAST", strike = 20, length = 56,
      play = {
        drum = { { 5, sy = 1.08 }, { 8, sy = 0.96 }, { 12, sy = 1.12 }, { 17, sy = 0.85, sx = 1.15, r = 6 },
                 { 21, sy = 1.1, sx = 1, r = -8, ease = "out" }, { 44, rest = true } },
        door = p.hold(20, 44, { sx = -0.7 }), furnace = p.hold(20, 42, { s = 1.35 }), teeth = m.show(19, 45),
        stack = m.hop(20, 36, 40),
        flame = m.spray { from = 19, to = 38, count = 15, y = -46, angle = -75, spread = 22, speed = 13, life = 13, size = 2,
                          aim = true },
        coal = m.spray { from = 19, to = 30, count = 8, y = -46, angle = -40, spread = 45, speed = 12, gravity = 1.4, spin = 20,
                         life = 20, floor = -8 },
      },
    },
    -- It always wanted to be a railway engine.
    object.power {
      name = "Runaway train", level = 80, strength = 97, volume = 88, sound = "HEAVY DRILL", strike = 20, length = 70,
      play = {
        all = { { 8, y = -26, ease = "back" }, { 19, x = 40, r = 4 }, { 36, x = -240, r = -4, ease = "in" },
                { 41, x = -260, r = -14, ease = "out" }, { 60, x = 0, r = 0 }, { 62 }, { 67, y = 0 } },
        wheels = { m.pop(4, 66), m.at { z = 1 } }, leading = m.spin(8, 60, -5), driving = m.spin(8, 60, -5),
        cab = p.emerge(8, 60, { sx = 0.1 }), trailing = m.spin(8, 60, -5), headlamp = m.pop(14, 62),
        rod = { m.sway(8, 60, { x = 10 }, 6), m.sway(8, 60, { y = 10 }, 6, 0.25) }, drum = m.sway(8, 60, { sy = 1.04 }, 6),
        door = p.hold(20, 58, { sx = 0.05 }), teeth = m.show(19, 60),
        stack = { p.hold(10, 58, { sx = 1.4 }), m.sway(10, 58, { sy = 1.2 }, 6) },
        puff = m.copies(8, function(number)
          local start = 14 + number * 4
          return { m.at { x = 30 - 290 * math.min(1, (number / 6) ^ 2), y = -240, s = 1.4 }, m.pop(start, start + 14),
                   m.throw(start, start + 14, { x = 50, y = -16, height = 6 }) }
        end),
      },
    },
  },
}
