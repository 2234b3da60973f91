-- The shy organist, who practises until the organ breathes him in. His end keeps time with objects/organ.lua.

local m = require "lib.motion"

-- The spectacles are not part of the man, because they stay behind; until then they move with his head.
local SWAY = { m.wave({ r = 7 }, 36), { { 44 }, { 52, r = 22 }, { 60 } } }

return {
  idle = {
    length = 72,
    play = {
      head = SWAY, spectacles = SWAY, hair = m.wave({ s = 1.07 }, 18), tails = m.wave({ r = 7 }, 36),
      legs = m.wave({ r = 5 }, 18),
      armNear = { m.wave({ r = 9 }, 8), { { 44 }, { 52, r = 70 }, { 58 }, { 61, r = 0, ease = "in" } } },
      armFar = { m.wave({ r = 9 }, 6), { { 44 }, { 52, r = 60 }, { 58 }, { 61, r = 0, ease = "in" } } },
      note = m.spray { from = 1, to = 48, count = 4, x = -60, y = -110, spread = 25, speed = 3, life = 23, size = 0.8 },
    },
  },
  death = {
    length = 96,
    play = {
      head = { { 8 }, { 13, r = 34 } }, mouth = { { 10 }, { 14, sy = 4 } }, hair = { { 13 }, { 18, sy = 1.5 } },
      tails = { { 13 }, { 19, r = -130 } },
      armNear = { { 12 }, { 18, r = -60 } }, armFar = { { 12 }, { 18, r = 90 } }, legs = m.sway(14, 29, { r = 30 }, 4),
      man = { m.shake(14, 24, 2), { { 14 }, { 23, y = -16, sy = 1.2, sx = 0.85 },
                                    { 28, y = -150, sx = 0.35, sy = 0.5, show = false, ease = "in" } } },
      -- They hang in the air for a moment, wondering where he went.
      spectacles = { { 8 }, { 13, r = 34 }, { 22, r = 0 }, { 66 }, { 76, x = 12, y = 50, r = -8, ease = "bounce" } },
      sheet = { copies = { m.spray { from = 13, to = 20, count = 5, y = -60, spread = 22, speed = 14, life = 9, spin = 30 },
                           m.spray { from = 47, count = 7, x = -144, y = -290, angle = 50, spread = 50, speed = 6,
                                     gravity = 0.5, life = 40, spin = 12, floor = -12 } } },
      heap = { { 47, show = true, x = -144, y = -230, s = 0.4, r = -360, ease = "snap" },
               { 55, x = -70, y = -290, s = 1, r = -180, ease = "out" },
               { 65, x = 0, y = 0, r = 0, ease = "in" }, { 67, sx = 1.25, sy = 0.7 },
               { 78, sx = 1, sy = 1, ease = "elastic" } },
      wisp = m.spray { from = 76, to = 82, count = 5, y = -70, speed = 5, life = 12 },
    },
  },
  rise = { frame = 86, x = 0, y = -100 },
}
