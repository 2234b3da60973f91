-- A counterweight, hanging in the fly loft.

local cue = require "town.buildings.theatre.cue"
local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 94,
  name = "Sandbag",
  move = { type = "swing", strength = 14, sound = "ROPE CREAK", length = 20,
           play = { bag = m.wave({ skew = 8, sy = 1.05 }, 20) } },
  powers = {
    -- It springs a leak, which builds a castle.
    object.power {
      name = "Seaside", level = 15, strength = 45, volume = 27, sound = "STEAM HISS PUFF", strike = 12, length = 56, mood = "sly",
      play = {
        bag = { { 9, sx = 1.25, sy = 0.9 }, { 12 }, { 34, sx = 0.5, sy = 1 }, { 44 },
                { 55, rest = true, ease = "elastic" } },
        stream = { cue.enter(6, 36, { sy = 0.1 }), m.wave({ y = 5 }, 3) }, trickle = m.hide(6, 50), heap = m.hide(7, 50),
        castle = { { 7, show = true, sy = 0.05, sx = 0.4, ease = "snap" }, { 16, sy = 1, sx = 1 }, { 44 },
                   { 50, sy = 0.05, sx = 1.4, show = false } },
        puff = m.spray { from = 45, count = 5, y = 290, spread = 90, speed = 7, life = 10 },
      },
    },
    -- It is the hump of a camel, which chews things over and spits.
    object.power {
      name = "Got the hump", level = 40, strength = 62, volume = 51, sound = "WATER SHOOT", strike = 26, length = 64,
      mood = "sly",
      play = {
        bag = { m.squash(9, 0.2), m.wobble(26, 44, { skew = -8 }, 8) },
        camel = { cue.enter(8, 60, { s = 0.3 }), m.at { sx = -1 } }, trickle = m.hide(9, 59), heap = m.hide(9, 59),
        camelLegs = m.sway(12, 56, { skew = 10 }, 11),
        camelNeck = { { 14 }, { 23, r = 34 }, { 26, r = -24, s = 1.2, ease = "in" }, { 32 }, { 38, r = 26, s = 1 },
                      { 41, r = -34, s = 1.2, ease = "in" }, { 47 }, { 54, rest = true } },
        camelJaw = { m.sway(10, 24, { x = 6, r = 8 }, 5), cue.beat(24, 34, { r = -40 }, 10), cue.beat(39, 49, { r = -40 }, 10) },
        spit = { copies = { m.spray { from = 23, to = 29, count = 6, x = 206, y = 180, angle = 90, spread = 16, speed = 13, size = 1.3,
                                      gravity = 1, life = 12, aim = true },
                            m.spray { from = 41, to = 45, count = 6, x = 206, y = 204, angle = 95, spread = 16, speed = 12,
                                      gravity = 1, life = 11, aim = true } } },
      },
    },
  },
}
