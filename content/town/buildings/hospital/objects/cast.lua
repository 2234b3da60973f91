-- A leg in traction. The rest of the patient went home.

local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 48,
  name = "Leg in plaster",
  move = {
    type = "swing", strength = 20, sound = "ROPE CREAK", length = 12,
    play = {
      toes = m.wave({ skew = 24 }, 6), pulley = m.wave({ r = 60 }, 12),
    },
  },
  powers = {
    -- A feather finds its toes, and it kicks.
    object.power {
      name = "Ticklish", level = 5, strength = 26, volume = 8, sound = "SANDBAG HIT", strike = 22, length = 48,
      mood = "laugh",
      play = {
        plume = { { m.pop(2, 22), m.at { x = -6, y = 8 } }, m.sway(3, 22, { x = 8 }, 4) },
        toes = { m.sway(5, 40, { skew = 34, sy = 1.3 }, 3) },
        leg = { { { 14 }, { 19, x = 26, r = -24 }, { 22, x = -56, y = 14, r = 26, s = 1.25, ease = "in" }, { 27 },
                  { 44, rest = true, ease = "elastic" } }, m.shake(8, 18) },
        star = m.spray { from = 22, count = 5, x = -124, y = 50, angle = -80, spread = 80 },
        pulley = m.spin(18, 40, 2),
      },
    },
    -- The plaster hatches, and the leg has set as a giant chicken's.
    object.power {
      name = "Bad mend", level = 45, strength = 62, volume = 18, sound = "EGG CRACK", strike = 16, length = 58,
      mood = "gape",
      play = {
        boot = { m.shake(2, 15), { { 15 }, { 21, x = -70, y = -24, r = -50, ease = "out" }, { 48 },
                                   { 53, rest = true, ease = "in" } } },
        shin = { m.shake(3, 15), { { 15 }, { 21, x = 64, y = -28, r = 40, ease = "out" }, { 48 },
                                   { 53, rest = true, ease = "in" } } },
        toes = m.hide(16, 52),
        claw = { m.pop(15, 53), { { 15 }, { 20, r = -20, s = 1.2 }, { 26, r = -76 }, { 32, r = -20 }, { 38, r = -80 },
                                  { 46, r = -10 } } },
        face = { { 15 }, { 19, x = 38 }, { 48 }, { 53, x = 0 } },
        chip = m.spray { from = 16, count = 9, y = 86, spread = 150, speed = 8, gravity = 0.9, spin = 25 },
      },
    },
  },
}
