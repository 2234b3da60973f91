-- The clown's cylinder of balloon gas. He stands 118 to its right, where the hose reaches.

local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 59,
  name = "Balloon gas",
  powers = {
    -- It blows up a skull, much too far.
    object.power {
      name = "Party balloon", level = 20, strength = 46, volume = 22, sound = "CORK POP", strike = 28, length = 48,
      mood = "laugh",
      play = {
        valve = m.sway(2, 26, { sx = 0.3 }, 4),
        skull = { { { 3, show = true, s = 0.1 }, { 9, s = 0.5, ease = "back" }, { 11 }, { 17, s = 0.85, ease = "back" },
                    { 19 }, { 27, s = 1.2 }, { 28, show = false } },
                  m.shake(21, 27) },
        tank = { m.sway(3, 27, { sy = 0.92, sx = 1.06 }, 8), m.wobble(28, 46, { r = 7 }) },
        bunch = { { 16, r = -40 }, { 27 }, { 29, r = -64 }, { 46, r = 0, ease = "elastic" } },
        scrap = m.spray { from = 28, count = 10, y = -200, spread = 180, speed = 9, gravity = 0.7, spin = 30, size = 1.3 },
      },
    },
    -- It swells into a pufferfish, and empties itself into the clown.
    object.power {
      name = "Full blast", level = 50, strength = 74, volume = 24, sound = "ELECTRIC PUMP", strike = 14, length = 70,
      play = {
        hose = { { 8 }, { 14, morph = 1, ease = "out" }, { 19, morph = 2 }, { 24, morph = 1 }, { 29, morph = 2 },
                 { 34, morph = 1 }, { 39, morph = 2 },
                 { 44, morph = 1 }, { 50 }, { 62, morph = 0 } },
        belly = { { 11, morph = 1, ease = "back" }, { 44 }, { 52, morph = 0 } },
        puffer = m.pop(8, 50),
        tank = { m.sway(14, 46, { sx = 1.12, sy = 0.88 }, 10), m.wobble(50, 68, { sy = 0.85 }) },
        valve = m.sway(2, 46, { sx = 0.3 }, 3), bunch = m.sway(10, 66, { r = 14 }, 10),
        puff = m.spray { from = 46, to = 56, count = 5, x = 100, y = -64, angle = 70, size = 0.8, speed = 4 },
      },
    },
  },
}
