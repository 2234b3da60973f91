-- A wicker wheelchair that has always wanted to go faster.

local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 38,
  name = "Wheelchair",
  body = { -79.5, -152, 141.5, 152 },
  move = {
    type = "slide", strength = 14, sound = "WHEEL SQUEAK RUMBLE 1", length = 12,
    play = {
      wheel = function(frame) return { r = -7.5 * frame } end,
      rug = m.wave({ r = 8 }, 6), back = m.wave({ r = 3 }, 12),
    },
  },
  powers = {
    -- The wheel outgrows the chair, which teeters on top, hooting for help.
    object.power {
      name = "Penny dreadful", level = 5, strength = 38, volume = 33, sound = "CARTOON SPIN", strike = 12, length = 46,
      mood = "gape",
      play = {
        all = { { { 9 }, { 13, x = -22 }, { 38 }, { 44, x = 0 } }, m.sway(14, 40, { x = -10 }, 24) }, wheel = { m.spin(2, 11, -1), m.hide(11, 41) },
        -- The wheel is up by the strike and the chair already teeters on top of it, away from the telephone, honking
        -- its horn upwards.
        tallWheel = { { { 9, show = true, s = 0.5, y = 38, ease = "snap" }, { 12, s = 1, y = 0, ease = "back" }, { 37 },
                        { 42, s = 0.5, y = 38, show = false, ease = "in" } }, m.sway(14, 40, { r = -40 }, 24) },
        chair = { { { 8, sy = 0.9 }, { 9 }, { 12, sy = 1, y = -108, r = 14, ease = "back" }, { 16, r = -8 }, { 20, r = 0 },
                    { 37 }, { 42, y = 0, ease = "in" } },
                  m.sway(20, 40, { r = 18 }, 13) },
        horn = { { { 9 }, { 12, s = 1.35, ease = "back" }, { 36 } }, m.sway(15, 38, { s = 1.2 }, 5) },
        honk = m.blink(11, 36, 3),
        -- Its rug flies up and a slipper drops off: nobody is sitting in it.
        rug = { { { 9 }, { 12, r = -28, ease = "back" }, { 38 }, { 42, r = 0 } }, m.sway(13, 38, { r = 14 }, 6) },
        slipper = { { { 9 }, { 16, x = -14, y = 128, r = -20, ease = "in" }, { 38 }, { 44, rest = true } }, m.hide(17, 39) },
        note = m.spray { from = 16, to = 30, count = 4, x = -80, y = -210, angle = -80, spread = 25, speed = 6 },
      },
    },
    -- It grows a bonnet, exhaust stacks that roar up behind the seat, and spiked tyres that lift it off the
    -- floor, and does a lap.
    object.power {
      name = "Racing chair", level = 50, strength = 73, volume = 70, sound = "BUZZ SAW", strike = 18, length = 66,
      play = {
        all = { { { 16, x = 20, skew = -8 }, { 18 }, { 25, x = -110, skew = 12, ease = "in" }, { 30, x = -120, skew = 0 },
                  { 31, sx = -1, ease = "snap" },
                  { 42, x = -4, skew = -10 }, { 46, skew = 0 }, { 47, sx = 1, ease = "snap" }, { 54, x = 0 } },
                { { 12 }, { 15, y = -12, ease = "back" }, { 54 }, { 58, y = 0 } },
                m.shake(8, 54, 1.5) },
        nose = m.pop(4, 60), pipes = m.pop(8, 58), spikes = m.pop(13, 57),
        fire = { m.hide(1, 17), m.sway(18, 56, { sx = 0.9, sy = 1.3 }, 3) },
        wheel = m.spin(10, 56, -7), rug = m.hide(7, 57),
      },
    },
  },
}
