-- A wicker wheelchair that has always wanted to go faster.

local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 38,
  name = "Wheelchair",
  move = {
    type = "slide", strength = 14, sound = "WHEEL SQUEAK RUMBLE 1", length = 12,
    play = {
      wheel = function(frame) return { r = -7.5 * frame } end,
      rug = m.wave({ r = 8 }, 6), back = m.wave({ r = 3 }, 12),
    },
  },
  powers = {
    -- It rears, and tosses its rug like a pancake.
    object.power {
      name = "Wheelie", level = 5, strength = 38, volume = 33, sound = "CARTOON SPIN", strike = 12, length = 46,
      mood = "laugh",
      play = {
        all = { { 8, r = -4, x = 8 }, { 13, r = 30, x = -6, y = -8, ease = "back" }, { 22, r = 20 }, { 30, r = 32 },
                { 39, rest = true, ease = "bounce" } },
        wheel = m.spin(6, 40, -3),
        rug = { m.throw(12, 36, { height = 120, r = -720 }) },
        puff = m.spray { from = 12, to = 30, count = 6, x = 30, y = -10, angle = 75, spread = 15, speed = 5 },
      },
    },
    -- It grows a bonnet, exhausts and spikes, and does a lap.
    object.power {
      name = "Racing chair", level = 50, strength = 73, volume = 70, sound = "BUZZ SAW", strike = 18, length = 66,
      play = {
        all = { { { 16, x = 20, skew = -8 }, { 18 }, { 25, x = -110, skew = 12, ease = "in" }, { 30, x = -120, skew = 0 },
                  { 31, sx = -1, ease = "snap" },
                  { 42, x = 10, skew = -10 }, { 46, skew = 0 }, { 47, sx = 1, ease = "snap" }, { 54, x = 0 } },
                m.shake(8, 54, 1.5) },
        nose = m.pop(4, 60), pipes = m.pop(8, 58), flag = m.pop(11, 59), spikes = m.pop(13, 57),
        fire = { m.hide(1, 17), m.sway(18, 56, { sx = 1.35, sy = 0.85 }, 3) },
        cloth = m.sway(12, 58, { sx = 0.8, r = 8 }, 4),
        wheel = m.spin(10, 56, -7), rug = m.hide(7, 57),
      },
    },
  },
}
