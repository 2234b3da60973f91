-- A heart monitor, connected to nobody.

local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 53,
  name = "Heart monitor",
  powers = {
    -- The line goes flat, then leaps off the screen.
    object.power {
      name = "Racing pulse", level = 0, strength = 34, volume = 32, sound = "8 BIT BLEEPS", strike = 16, length = 50,
      mood = "gape",
      play = {
        trace = { { 6, sy = 0.05 }, { 15 }, { 17, sy = 1 } }, ["flat-line"] = m.blink(5, 15, 3),
        escape = { { { 15, show = true, sx = 0.45, sy = 0.3 }, { 16, sx = 1, sy = 0.8, ease = "out" }, { 19, sy = 0.7 }, { 40 },
                     { 46, sx = 0.25, sy = 0.05, show = false } }, m.sway(17, 42, { sy = 1.6 }, 5) },
        alarm = m.sway(16, 44, { s = 1.4 }, 5), set = m.squash(16),
      },
    },
    -- It rubs its pads together and shocks itself.
    object.power {
      name = "Stand clear", level = 25, strength = 58, volume = 55, sound = "ELECTRIC JOLT", strike = 20, length = 54,
      mood = "dizzy",
      play = {
        ["left-pad"] = { { { 6, r = -70, s = 1.2 }, { 14 }, { 19, r = 124, s = 1.5 }, { 42 } },
                         m.sway(5, 15, { y = 8 }, 3) },
        ["right-pad"] = { { { 6, r = 70, s = 1.2 }, { 14 }, { 19, r = -124, s = 1.5 }, { 42 } },
                          m.sway(5, 15, { y = -8 }, 3) },
        arc = { m.show(20, 40), function(frame) return { sx = frame // 2 % 2 * 2 - 1, sy = 1 + frame % 3 / 6 } end },
        all = { m.hop(20, 28, 36), m.hop(30, 38, 24) }, set = m.shake(20, 42, 3),
        bolt = m.spray { from = 20, to = 34, count = 8, y = -130, spread = 130, speed = 10, aim = true },
        puff = m.spray { from = 38, to = 42, count = 3, y = -170, spread = 20, speed = 3, life = 11 },
      },
    },
    -- A heart springs out, and attacks.
    object.power {
      name = "Heart attack", level = 70, strength = 87, volume = 74, sound = "HEARTBEAT", strike = 18, length = 62,
      play = {
        set = m.sway(2, 18, { sx = 1.2, sy = 1.1 }, 6), alarm = m.hide(17, 55),
        spring = { { 16, show = true, sy = 0.2 }, { 20, sy = 1 }, { 25 }, { 29, r = -58, sy = 2.2, ease = "in" },
                   { 36, r = 0, sy = 1 }, { 40, r = 58, sy = 2.2, ease = "in" },
                   { 48, r = 0, sy = 1 }, { 55, sy = 0.2, show = false } },
        heart = { { { 16, show = true, s = 0.2, y = 60 }, { 20, s = 1, y = 0, ease = "back" }, { 25 },
                    { 29, x = -96, y = 6, r = -40, s = 1.2, ease = "in" }, { 36, x = 0, y = 0, r = 0, s = 1 },
                    { 40, x = 96, y = 6, r = 40, s = 1.2, ease = "in" }, { 48, x = 0, y = 0, r = 0, s = 1 },
                    { 55, s = 0.2, y = 60, show = false } }, m.sway(18, 52, { s = 1.1 }, 6) },
        bite = { { 27, sy = 1.3 }, { 30, sy = 0.3 }, { 37, sy = 1.3 }, { 41, sy = 0.3 }, { 46, sy = 1 } },
      },
    },
  },
}
