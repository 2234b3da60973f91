-- The rope that keeps the queue in its place.

local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 3,
  name = "Velvet rope",
  move = {
    type = "slide", strength = 11, sound = "METAL RATTLE 1", length = 12,
    play = { near = m.hop(1, 6, 10), far = m.hop(7, 12, 10), sign = m.wave({ r = 14 }, 12), cord = m.wave({ sy = 1.15 }, 6) },
  },
  powers = {
    -- The posts turn the rope, and the notice skips.
    object.power {
      name = "Skipping", level = 10, strength = 41, volume = 25, sound = "WHISTLE HOP", strike = 10, length = 50, mood = "laugh",
      play = {
        cord = function(frame)
          if frame < 5 or frame > 47 then return end
          local turn = (frame - 5) / 14 * 2 * math.pi
          return { morph = (1 - math.cos(turn)) / 2, z = math.sin(turn) > 0 and -1 or 1 }
        end,
        sign = { m.hop(12, 40, 62, 2), m.spin(26, 40) },
        near = m.sway(4, 47, { r = 6 }, 14), far = m.sway(4, 47, { r = -6 }, 14),
      },
    },
    -- The rope slips its hook and rears up as a cobra.
    object.power {
      name = "Queue cobra", level = 60, strength = 78, volume = 57, sound = "STEAM HISS PUFF", strike = 22, length = 58,
      play = {
        cord = m.hide(5, 53),
        sign = { { 4 }, { 11, y = 12, r = -12, ease = "bounce" }, { 50 } },
        snake = { m.pop(4, 55), m.sway(8, 20, { r = 8 }, 12),
                  { { 19 }, { 22, morph = 1, ease = "in" }, { 27 }, { 33, morph = 0 }, { 36, morph = 1, ease = "in" }, { 42 },
                  { 50, morph = 0 } } },
        hood = { { 19 }, { 22, x = 100, y = 30, r = -24, s = 1.3, ease = "in" }, { 27 }, { 33, rest = true },
                 { 36, x = 100, y = 30, r = -24, s = 1.3, ease = "in" }, { 42 }, { 50, rest = true } },
        tongue = m.wave({ sy = 1.4, r = 10 }, 4),
        far = { { 6 }, { 12, r = 16, ease = "back" }, { 48 } },
      },
    },
  },
}
