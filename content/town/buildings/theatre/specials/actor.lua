-- The actor, who makes a speech to the painted moon until it eats him. His end keeps time with objects/moon.lua.

local cue = require "town.buildings.theatre.cue"
local m = require "lib.motion"

-- The beret is not part of the man, because it outlives him; while he has it on, it moves with his head.
local NOD = { { 14, r = -16 }, { 40 }, { 52, r = 12 }, { 68 } }

return {
  idle = {
    length = 84,
    play = {
      head = NOD, beret = NOD, plume = m.wave({ r = 9 }, 28), cape = m.wave({ skew = 6 }, 42),
      mouth = cue.beat(4, 68, { sy = 0.3, sx = 1.3 }, 8), lids = m.hide(10, 42),
      armFar = { { 14, r = -26 }, { 22, r = -12 }, { 30, r = -30 }, { 42 }, { 54, r = 70 }, { 68 } },
      armNear = { { 42 }, { 52, r = -110 }, { 68 } },
    },
  },
  death = {
    length = 96,
    play = {
      lids = m.hide(10, 96), mouth = { { 12 }, { 16, s = 1.8, y = 3 } }, head = { { 10 }, { 14, r = -20 } },
      armFar = { { 12 }, { 16, r = -50 } }, armNear = { { 12 }, { 16, r = 150 } },
      man = { m.shake(14, 24, 2), m.hide(26, 96) },
      -- The beret jumps off in fright, is swallowed too, and is the last thing to come down.
      beret = { m.hide(26, 47), { { 10 }, { 16, y = -22, r = -20 }, { 26 }, { 47, x = 80, y = -130 },
                                  { 56, x = 30, y = -170, r = -30, ease = "out" },
                                  { 64, x = -30, y = -60, r = 20 }, { 72, x = 20, y = 30, r = -16 },
                                  { 79, x = 0, y = 98, r = 0 } } },
      heap = { { 47, show = true, x = 80, y = -220, s = 0.6, r = 200, ease = "snap" },
               { 58, x = 0, y = 0, s = 1, r = 0, ease = "in" },
               { 60, sx = 1.3, sy = 0.6 }, { 72, sx = 1, sy = 1, ease = "elastic" } },
      puff = m.spray { from = 58, count = 6, y = -8, spread = 95, speed = 7 },
      rose = { { 70, show = true, x = -220, y = -90, ease = "snap" }, { 76, x = -140, y = -110, r = 200, ease = "linear" },
               { 86, x = -68, y = -9, r = 360, ease = "in" } },
      wisp = m.spray { from = 76, to = 82, count = 5, y = -40, speed = 5, life = 12 },
    },
  },
  rise = { frame = 86, x = 0, y = -70 },
}
