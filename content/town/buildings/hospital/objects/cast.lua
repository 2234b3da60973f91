-- A leg in traction. The rest of the patient went home.

local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 48,
  name = "Leg in plaster",
  move = {
    type = "swing", strength = 14, sound = "ROPE CREAK", length = 12,
    play = {
      toes = m.wave({ skew = 24 }, 6), pulley = m.wave({ r = 60 }, 12),
    },
  },
  powers = {
    -- A feather finds its sole, and it kicks.
    object.power {
      name = "Ticklish", level = 5, strength = 38, volume = 31, sound = "SANDBAG HIT", strike = 22, length = 48,
      mood = "laugh",
      play = {
        plume = { m.pop(2, 27), m.sway(3, 20, { y = 12, r = 12 }, 5), { { 21 }, { 26, x = -24, y = 20, r = -50, ease = "out" } } }, toes = m.sway(5, 44, { skew = 26, sy = 1.2 }, 3),
        slung = { { { 14 }, { 19, r = -34 }, { 22, r = 9, ease = "in" }, { 26 }, { 33, r = -14 }, { 40, r = 6 } },
                  m.shake(8, 18, 1.5) },
        shin = { { 19 }, { 22, sx = 1.3, ease = "in" }, { 26 }, { 38, sx = 1, ease = "elastic" } },
        star = m.spray { from = 23, count = 6, x = -140, y = 24, angle = -110, spread = 80, size = 1.3 },
        pulley = m.spin(18, 40, 2),
      },
    },
    -- The plaster hatches like an egg, and the leg has set as a giant chicken's.
    object.power {
      name = "Bad mend", level = 45, strength = 68, volume = 59, sound = "EGG CRACK", strike = 16, length = 58,
      mood = "gape",
      play = {
        shin = { m.shake(2, 10), { { 10 }, { 15, x = -90, y = 110, r = -70, s = 0, ease = "in" }, { 49 },
                                   { 50, rest = true, s = 0, ease = "snap" }, { 55, s = 1, ease = "back" } } },
        thigh = { m.shake(3, 10), { { 10 }, { 15, x = 70, y = 110, r = 90, s = 0, ease = "in" }, { 49 },
                                    { 50, rest = true, s = 0, ease = "snap" }, { 55, s = 1, ease = "back" } } },
        toes = m.sway(2, 10, { skew = 20 }, 4), fowl = m.pop(9, 55),
        shell = { m.show(13, 50), { { 13, sy = 0.6 }, { 16, sy = 1, ease = "back" }, { 46 }, { 50, sy = 0.4 } } },
        cap = { m.show(13, 50), { { 13, y = -34, r = -40 }, { 17, y = 0, r = -14, ease = "bounce" }, { 24 },
                                  { 28, y = -8, r = 8 }, { 32, y = 0, r = -14, ease = "bounce" }, { 46 }, { 50, y = -20, r = -30 } } },
        shank = { { 18 }, { 24, r = -70 }, { 28, r = 10, ease = "in" }, { 35, r = -76 }, { 39, r = 10, ease = "in" },
                  { 46, r = -20 } },
        talons = m.sway(18, 50, { sy = 0.55, r = 14 }, 11), slung = m.sway(18, 52, { r = 10 }, 11),
        face = { { 15 }, { 19, x = 14 }, { 48 }, { 53, x = 0 } },
        chip = { m.spray { from = 11, count = 12, y = 92, spread = 150, speed = 9, gravity = 0.9, spin = 25 }, m.at { z = -1 } },
      },
    },
  },
}
