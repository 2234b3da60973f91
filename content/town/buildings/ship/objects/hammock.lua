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
        doze = m.hide(20, 44),
        snore = m.spray { from = 2, to = 12, count = 3, x = -50, y = 70, angle = -25, spread = 10, speed = 4 },
        sleeper = { p.emerge(20, 44, { r = -80, s = 0.4 }), m.at { s = 1.02 }, m.sway(24, 44, { r = 12 }, 14) },
        sling = m.wobble(20, 46, { sy = 1.12 }, 8),
      },
    },
    -- It is the pouch of a pelican, who swallows the sleeper and spills his supper.
    object.power {
      name = "Big bill", level = 35, strength = 62, volume = 47, sound = "BIG BIRD", strike = 24, length = 64,
      play = {
        all = { p.hold(22, 52, { x = 44, y = 26 }), m.sway(24, 54, { r = 5 }, 15) }, ropes = m.hide(12, 56),
        pelican = m.pop(8, 58), head = m.pop(10, 58), wing = m.sway(10, 56, { r = 24 }, 7),
        bill = { { 12 }, { 20, r = -32 }, { 24, r = 0, ease = "in" }, { 30, r = -32 }, { 40 }, { 44, r = 0, ease = "in" } },
        lump = { { 16 }, { 23, sy = 0.2, y = 14, show = false }, { 54, show = true }, { 60, rest = true, ease = "back" } },
        sling = { p.hold(24, 50, { sy = 1.5 }), m.wobble(44, 58, { skew = 14 }, 5) }, face = p.hold(24, 50, { y = 26 }),
        herring = m.spray { from = 27, to = 36, count = 6, x = 30, y = 70, angle = 60, spread = 30, speed = 11, gravity = 1.2,
                            spin = 20, life = 20 },
      },
    },
  },
}
