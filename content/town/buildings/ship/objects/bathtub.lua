-- A roll-top bath, drawn and waiting.

local m = require "lib.motion"
local object = require "lib.object"
local p = require "town.buildings.ship.poses"

return object.define {
  id = 120,
  name = "Bathtub",
  move = { type = "slide", strength = 14, sound = "CLANKY METAL RATTLE", length = 8,
           play = { near = m.wave({ r = 26 }, 8), off = m.wave({ r = -26 }, 8), foam = m.wave({ skew = 20 }, 8) } },
  powers = {
    -- A fin circles the bath. It is strapped to a duck.
    object.power {
      name = "Shark!", level = 15, strength = 46, volume = 38, sound = "SQUEAKY STRETCH", strike = 30, length = 58, mood = "laugh",
      play = {
        fin = { { 2, show = true, x = 44, sy = 0.1, ease = "snap" }, { 6, sy = 1 }, { 14, x = -44 }, { 16, sx = -1 },
                { 23, x = 30 }, { 25, sx = 1 },
                { 28, x = 0, sy = 0.1, show = false } },
        duck = { p.emerge(27, 48, { y = 30, s = 0.4 }), m.hop(30, 46, 34, 2), m.at { s = 1.05, x = -26, y = -14 } },
        foam = m.sway(2, 50, { skew = 18, sy = 0.8 }, 9),
        bubble = m.spray { from = 30, count = 8, y = -84, spread = 80, speed = 6, life = 22 },
      },
    },
    -- It breaches and blows, a whale in enamel.
    object.power {
      name = "Blowhole", level = 55, strength = 76, volume = 66, sound = "MERMAID SPLASH", strike = 18, length = 64,
      play = {
        all = { { 14, sy = 0.85, r = -5 }, { 22, y = -70, r = 16, sy = 1, ease = "out" }, { 34, y = -50, r = -6 },
                { 46, y = -66, r = 8 }, { 54, y = 0, r = 0, ease = "in" } },
        tap = p.drift(6, 12, 54, { s = 0.1 }), flukes = { m.pop(10, 57), m.sway(12, 56, { r = 18 }, 12) },
        near = { p.hold(18, 50, { s = 1.4, r = -50, x = 30 }), m.sway(18, 50, { r = 20 }, 12) }, off = p.hold(18, 50, { s = 0.1 }),
        grin = { m.pop(16, 54), m.sway(18, 52, { sy = 1.2 }, 8) },
        spout = { p.emerge(19, 46, { s = 0.1 }), m.sway(20, 48, { sy = 1.08 }, 5) },
        drop = m.spray { from = 20, to = 44, count = 12, y = -230, spread = 110, speed = 7, gravity = 1.1, aim = true, life = 16 },
      },
    },
  },
}
