-- The safe that the thief is listening to. Its last power is timed with specials/thief.lua.

local m = require "lib.motion"
local object = require "lib.object"

local OPEN = -0.55

return object.define {
  id = 30,
  name = "Safe",
  powers = {
    -- It sets off its own alarm.
    object.power {
      name = "Alarm", level = 0, strength = 31, volume = 31, sound = "PHONE RING", strike = 13, length = 44, mood = "gape",
      play = {
        dial = { { 5, r = 140 }, { 9, r = -90 }, { 12, r = 0 } }, handle = m.spin(12, 40, 3),
        box = { m.squash(13, 0.1), m.shake(14, 36) },
        alarm = m.pop(12, 40), beams = m.wave({ s = 1.2 }, 4),
      },
    },
    -- The savings get out and stampede.
    object.power {
      name = "Bank run", level = 25, strength = 56, volume = 46, sound = "CLICKY BOUNCE", strike = 13, length = 56, mood = "laugh",
      play = {
        handle = m.spin(1, 7), box = m.sway(1, 9, { sx = 1.1, sy = 0.94 }, 4),
        door = { { 7 }, { 11, sx = OPEN, ease = "back" }, { 46 }, { 51, sx = 1, ease = "bounce" } },
        pig = m.copies(5, function(n)
          local start, side = 1 + 4 * n, 1
          return { m.pop(start, start + 16), m.hop(start, start + 16, 40, 2),
                   { { start, x = -30, y = -22, sx = side, ease = "snap" },
                     { start + 16, x = -30 + 140 * side, y = 0, ease = "out" } } }
        end),
      },
    },
    -- It takes a deposit: the tongue fetches a money bag, the teeth bite, coins fly, a good chew, and the
    -- empty bag spat out.
    object.power {
      name = "Safe deposit", level = 55, strength = 83, volume = 68, sound = "METAL SNAP CRACK", strike = 26, length = 70,
      play = {
        box = { { { 9, r = -8 }, { 14, r = 6, s = 1.2 }, { 23 }, { 26, r = 0, s = 1.15, sx = 1.15, sy = 0.85, ease = "in" },
                  { 30, sx = 1, sy = 1, s = 1.1 }, { 48 }, { 52, sx = 0.9, sy = 1.15, r = 8 }, { 64, rest = true } },
                m.sway(33, 48, { sx = 1.1, sy = 0.86 }, 6) },
        door = { { 6 }, { 10, sx = OPEN, ease = "back" }, { 29 }, { 32, sx = 1, ease = "in" }, { 49 }, { 52, sx = OPEN },
                 { 60 }, { 65, sx = 1 } },
        teeth = { m.show(6, 65), { { 23 }, { 26, sy = 0.8, ease = "in" }, { 30, sy = 1 } } },
        tongue = { { 11, show = true, sx = 0.1, ease = "snap" }, { 15, sx = 1, ease = "out" }, { 18 },
                   { 24, sx = 0.1, show = false, ease = "in" } },
        sack = { { 11, show = true, x = 106, y = -14, s = 0.5, ease = "snap" }, { 15, s = 1, ease = "out" }, { 18 },
                 { 24, x = 0, y = 6, ease = "in" }, { 26, sx = 1.2, sy = 0.75 }, { 30, sx = 1, sy = 1 },
                 { 31, show = false }, { 51, show = true, x = 20, sx = 1.2, sy = 0.3, ease = "snap" },
                 { 58, x = 130, y = 40, r = 150, ease = "out" }, { 63, show = false } },
        coin = m.spray { from = 24, to = 30, count = 8, y = -10, spread = 70, speed = 9, gravity = 1.2, spin = 20, life = 16 },
        puff = m.spray { from = 52, count = 4, x = 30, y = -80, angle = 70, spread = 30, life = 12 },
      },
    },
  },
}
