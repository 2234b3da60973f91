-- A battering ram under a striped awning, with nothing to batter.

local m = require "lib.motion"
local object = require "lib.object"

local rolling = m.spin(1, 13, 0.5, "linear")

return object.define {
  id = 17,
  name = "Battering ram",
  move = { type = "slide", strength = 15, sound = "WHEEL SQUEAK RUMBLE 2", length = 12,
           play = { backWheel = rolling, frontWheel = rolling, log = m.wave({ x = 8 }, 12),
                    ropes = m.wave({ skew = -16 }, 12) } },
  powers = {
    -- A very small castle turns up to be knocked at, and surrenders.
    object.power {
      name = "Knock knock", level = 5, strength = 36, volume = 32,
      sound = "LID SLAM", strike = 18, length = 56, mood = "laugh",
      play = {
        -- a small castle, low enough to stand under the ball and chain that hangs beside the ram
        gate = { m.pop(2, 54), m.at { x = -6, s = 0.74 }, m.wobble(18, 34, { skew = -14 }, 6) },
        log = { { 14, x = -34, y = -12 }, { 18, x = 36, y = -8, ease = "in" }, { 20 }, { 40, rest = true, ease = "elastic" } },
        ropes = { { 14, skew = 52, sy = 0.7 }, { 18, skew = -52, ease = "in" }, { 20 }, { 40, rest = true, ease = "elastic" } },
        head = { { 17 }, { 19, sx = 0.7, sy = 1.2 }, { 28, rest = true, ease = "elastic" } },
        leaf = { { 19 }, { 27, r = 90, x = 22, y = -10, sx = 0.4, ease = "bounce" }, { 48 } },
        sentry = m.pop(25, 52), flag = m.wave({ skew = 24, sx = 0.8 }, 6),
        star = m.spray { from = 16, count = 5, x = 118, y = -80, angle = 40, spread = 60, speed = 8, life = 9, size = 1.2 },
      },
    },
    -- It grows its fleece back, jumps out of the cart, paws the ground and charges both ways, into the wall
    -- beside it (which is nearer on the right) and back.
    object.power {
      name = "Rampage", level = 35, strength = 66, volume = 66,
      sound = "SMASH CRACK", strike = 24, length = 68,
      play = {
        fleece = m.pop(5, 64), glare = m.show(6, 62), ropes = m.hide(6, 63),
        cart = { { 5 }, { 12, x = -20, sy = 0.35, skew = 30, ease = "bounce" }, { 58 }, { 66, rest = true, ease = "back" } },
        log = { { { 4 }, { 9, s = 1.35, y = -28, ease = "back" }, { 20, x = -40, r = 6 }, { 24, x = 40, ease = "in" },
                  { 31, x = 10 },
                  { 32, sx = -1, r = -6, ease = "snap" }, { 36, x = 30 }, { 44, x = -130, ease = "in" }, { 51, x = -100 },
                  { 52, sx = 1, r = 0, ease = "snap" }, { 59, x = 0 }, { 65, rest = true } },
                m.hop(24, 31, 24), m.hop(44, 51, 24), m.hop(52, 59, 30) },
        head = { { 5 }, { 10, s = 1.4, ease = "back" }, { 18, r = 34 }, { 50 }, { 56, r = -14 }, { 64, rest = true } },
        horn = { { 8 }, { 13, s = 1.25, ease = "back" }, { 58 } },
        fore = m.sway(10, 58, { r = 40 }, 5), hind = m.sway(20, 58, { r = -40 }, 5),
        puff = m.spray { from = 11, to = 15, count = 5, x = 80, y = -44, angle = 120, spread = 15, speed = 5, life = 8,
                         size = 0.7 },
        star = m.copies(2, function(n)
          return m.spray { from = n == 1 and 21 or 44, count = 7, x = n == 1 and 200 or -290, y = -80, spread = 180, speed = 7,
                           life = 10 }
        end),
      },
    },
  },
}
