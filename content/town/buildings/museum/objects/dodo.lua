-- A stuffed dodo with a grievance.

local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 12,
  name = "Dodo",
  powers = {
    -- It sticks its neck out and protests.
    object.power {
      name = "Not extinct", level = 0, strength = 32, volume = 32, sound = "BIG BIRD", strike = 12, length = 48, mood = "gape",
      play = {
        head = { { { 9, y = 14, r = 14 }, { 13, y = -42, r = -18, s = 1.3, ease = "back" }, { 36 }, { 43, rest = true } },
                 m.sway(14, 36, { r = 12 }, 7) },
        neck = { { 9, sy = 0.6 }, { 13, sy = 2.3, ease = "back" }, { 36 }, { 43, sy = 1 } },
        bill = { { { 11 }, { 13, r = 30 }, { 36 }, { 40, r = 0 } }, m.sway(13, 36, { r = 14 }, 4) },
        placard = { m.pop(12, 42), m.at { r = -14, x = 12 }, m.sway(14, 40, { y = 8, r = 5 }, 9) },
        tail = m.sway(12, 40, { r = 18 }, 5),
      },
    },
    -- It flaps its feathers off trying to fly, comes down as the sailors last saw it, and runs for it.
    object.power {
      name = "Sunday roast", level = 35, strength = 58, volume = 45,
      sound = "CORK POP", strike = 20, length = 66,
      play = {
        bird = { { { 19, y = -22, r = -10 }, { 57, y = 0, r = 0, ease = "snap" } }, m.shake(6, 19), m.hide(20, 58) },
        wing = m.sway(2, 20, { r = 70, s = 1.5 }, 3), belly = { { 19, s = 1.25 }, { 30, s = 1 } },
        roast = { m.show(20, 58), m.hop(28, 56, 10, 7),
                  { { 20, y = -22, s = 1.2 }, { 26, y = 0, ease = "bounce" }, { 35, x = 100, y = 14 },
                    { 36, sx = -1, ease = "snap" },
                    { 48, x = -50 }, { 49, sx = 1, ease = "snap" }, { 56, x = 0, y = 0, s = 1 } } },
        drumstick = m.sway(26, 58, { r = 44 }, 6), drumstick2 = m.sway(26, 58, { r = -44 }, 6),
        stump = m.wave({ r = 40 }, 3), baldHead = m.wave({ r = 14 }, 8),
        -- flapped off in a burst, up and away from the left wall, so that they fly clear round the roast by the strike
        feather = { m.at { z = -1 },
                    m.spray { from = 7, to = 12, count = 10, y = -100, angle = 40, spread = 70, speed = 11, gravity = 0.3,
                              spin = 14, life = 24, size = 1.6 } },
        puff = m.spray { from = 56, count = 7, y = -70, spread = 180, speed = 5, life = 9, size = 1.4 },
      },
    },
  },
}
