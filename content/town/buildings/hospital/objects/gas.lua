-- The clown's cylinder of balloon gas. He stands 118 to its right, where the hose reaches.

local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 59,
  name = "Balloon gas",
  powers = {
    -- It blows up a skull, much too far.
    object.power {
      name = "Party balloon", level = 20, strength = 55, volume = 55, sound = "CORK POP", strike = 28, length = 48,
      mood = "laugh",
      play = {
        valve = m.sway(2, 26, { sx = 0.3 }, 4),
        skull = { { { 3, show = true, s = 0.1 }, { 9, s = 0.5, ease = "back" }, { 11 }, { 17, s = 0.85, ease = "back" },
                    { 19 }, { 27, s = 1.2 }, { 29, show = false } },
                  m.shake(21, 28) },
        tank = { m.sway(3, 27, { sy = 0.92, sx = 1.06 }, 8), m.wobble(28, 46, { r = 7 }) },
        bunch = { { 16, r = -40 }, { 27 }, { 29, r = -64 }, { 46, r = 0, ease = "elastic" } },
        scrap = m.spray { from = 29, count = 10, y = -200, spread = 180, speed = 9, gravity = 0.7, spin = 30, size = 1.3 },
      },
    },
    -- It swells, grows arms of balloons and empties itself into the clown, in three breaths.
    object.power {
      name = "Full blast", level = 50, strength = 78, volume = 71, sound = "ELECTRIC PUMP", strike = 14, length = 70,
      play = {
        hose = { { 6 }, { 12, morph = 1, ease = "out" }, { 44 }, { 48, morph = 2 }, { 52, morph = 1 }, { 62, morph = 0 } },
        gulp = m.copies(3, function(n)
          local from = 10 * n + 1
          return { { from, show = true, x = 16, y = -125, ease = "snap" }, { from + 2, x = 42, y = -126, ease = "linear" },
                   { from + 4, x = 66, y = -92, ease = "linear" }, { from + 7, x = 104, y = -64, show = false, ease = "linear" } }
        end),
        belly = { { 9, morph = 1, ease = "back" }, { 44 }, { 52, morph = 0 } },
        leer = m.show(10, 58),
        ["left-arm"] = { m.pop(7, 49), m.sway(8, 54, { r = 22 }, 10) },
        ["right-arm"] = { m.pop(7, 49), m.sway(8, 54, { r = -8 }, 10) },
        tank = { m.sway(8, 46, { sx = 1.08, sy = 0.96 }, 10), m.wobble(50, 68, { sy = 0.9 }) },
        valve = m.sway(2, 46, { sx = 0.3 }, 3), bunch = m.sway(10, 66, { r = 14 }, 10),
        puff = m.spray { from = 46, to = 56, count = 5, x = 100, y = -64, angle = 70, size = 0.8, speed = 4 },
      },
    },
  },
}
