-- The laughing mask and the weeping mask, on the wall of the auditorium.

local cue = require "town.buildings.theatre.cue"
local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 79,
  name = "Drama masks",
  powers = {
    -- One mask lets the other have a cream pie in the face, and rolls about laughing.
    object.power {
      name = "Comedy", level = 0, strength = 29, volume = 27, sound = "PLOP WOBBLE", strike = 16, length = 54, mood = "laugh",
      play = {
        pie = { m.pop(2, 24), m.hide(16, 54),
                { { 1, x = -70, y = -130, r = -60 }, { 11, x = -100, y = -110, r = -30 },
                  { 14, x = 10, y = -54, r = 0, ease = "in" }, { 16, x = -2, y = -10, r = -40 },
                  { 21, x = -10, y = 40, r = -80 }, { 54 } } },
        splat = { m.pop(16, 52), { { 22 }, { 50, y = 14, sy = 1.2 } } },
        shove = { m.show(14, 26), { { 14, x = 40 }, { 16, x = 0, ease = "out" }, { 21 }, { 26, x = 60, ease = "in" } } },
        tin = { m.show(16, 42), { { 16, s = 1.15 }, { 19, s = 1, ease = "back" }, { 30, y = 6 },
                                  { 42, x = -10, y = 70, r = -50, ease = "in" } } },
        tragedy = cue.hold(16, 44, { r = 20, x = 34, s = 1.25 }),
        comedy = { cue.hold(18, 44, { s = 1.25, x = -20, r = -24 }, { x = -22 }), m.hop(20, 44, 14, 6) },
        custard = m.spray { from = 17, x = 62, y = -60, angle = 70, spread = 90, speed = 11, gravity = 1, aim = true },
        ha = m.spray { from = 22, to = 34, count = 3, x = -60, y = -120, spread = 50, speed = 6, life = 18, spin = 2 },
      },
    },
    -- The other weeps two fountains over the front row.
    object.power {
      name = "Tragedy", level = 22, strength = 50, volume = 40, sound = "WATER SHOOT", strike = 16, length = 54,
      mood = "sad",
      play = {
        tragedy = { m.shake(3, 42, 1.5), cue.hold(16, 42, { s = 1.3, z = 1 }, { sy = 0.8 }) },
        sob = cue.hold(16, 42, { s = 1.6 }),
        comedy = { cue.hold(17, 42, { x = -24, y = 30, r = -20 }), m.at { z = 3 } }, ribbons = cue.hold(20, 42, { sy = 1.3, sx = 0.85 }),
        flood = { m.at { z = 2 }, cue.enter(15, 47, { s = 0.1 }), m.sway(18, 44, { sx = 1.08, sy = 0.92 }, 5) },
        drop = { copies = { m.spray { from = 20, to = 38, x = -110, y = 48, gravity = 1.4, aim = true },
                            m.spray { from = 20, to = 38, x = 156, y = 50, gravity = 1.4, aim = true, seed = 1 } } },
      },
    },
    -- They crash together into a third mask, which nobody hangs on walls.
    object.power {
      name = "Horror", level = 75, strength = 93, volume = 76, sound = "EVIL BUZZ MOMENT", strike = 18, length = 62,
      play = {
        comedy = { { { 13, x = -56, r = -25 }, { 17, x = 26, r = 0, ease = "in" }, { 50 },
                     { 58, rest = true, ease = "back" } }, m.hide(18, 51) },
        tragedy = { { { 13, x = 56, r = 25 }, { 17, x = -26, r = 0, ease = "in" }, { 50 },
                      { 58, rest = true, ease = "back" } }, m.hide(18, 51) },
        ogre = { cue.enter(17, 54, { s = 0.4 }), m.sway(22, 48, { r = 7 }, 13) },
        ogreJaw = cue.beat(22, 48, { y = -30 }, 6),
        ribbons = { cue.hold(18, 48, { s = 1.45 }), m.sway(20, 48, { skew = 10 }, 6) },
      },
    },
  },
}
