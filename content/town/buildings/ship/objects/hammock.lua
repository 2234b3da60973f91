-- A hammock on a spreader, with somebody, or something, under the blanket.

local m = require "lib.motion"
local object = require "lib.object"
local p = require "town.buildings.ship.poses"

return object.define {
  id = 118,
  name = "Hammock",
  move = { type = "swing", strength = 11, sound = "ROPE CREAK", length = 16, play = { lump = m.wave({ x = 7, r = 4 }, 16) } },
  powers = {
    -- The last passenger has overslept by a century or so.
    object.power {
      name = "Lie-in", level = 0, strength = 36, volume = 30, sound = "CUTE BONES RATTLE", strike = 20, length = 56, mood = "gape",
      play = {
        lump = { { 6, sy = 1.4 }, { 11, sy = 0.9 }, { 17, sy = 1.5 }, { 21, sy = 0.8, x = 14 }, { 44 } },
        snore = m.spray { from = 2, to = 12, count = 3, x = -50, y = 70, angle = -25, spread = 10, speed = 4 },
        sleeper = { p.emerge(20, 44, { r = -80, s = 0.4 }), m.at { s = 1.15 }, m.sway(24, 44, { r = 12 }, 14) },
        sling = m.wobble(20, 46, { sy = 1.12 }, 8),
      },
    },
    -- It winds itself into a cocoon, and hatches.
    object.power {
      name = "Cocoon", level = 35, strength = 62, volume = 47, sound = "BAT ATTACK", strike = 24, length = 64,
      play = {
        sling = { { 4, sx = -0.8 }, { 7, sx = 0.5 }, { 10, sx = -0.3, show = false }, { 55, sx = 0.2, show = true }, { 62, sx = 1, ease = "back" } },
        ropes = { { 10, sx = 0.05 }, { 55 }, { 62, sx = 1, ease = "back" } },
        cocoon = { m.show(9, 55), m.sway(10, 24, { r = 9 }, 4), m.sway(26, 54, { sy = 1.05 }, 7) },
        face = p.drift(4, 10, 54, { y = -32 }),
        moth = { p.pair, p.emerge(24, 50, { sx = 0.1, sy = 0.5 }), m.at { s = 1.15 } }, wing = m.sway(26, 52, { sx = 0.75, r = 10 }, 7),
        sparkle = m.spray { from = 24, to = 44, count = 10, y = 130, angle = 180, spread = 80, speed = 7, size = 0.8 },
      },
    },
  },
}
