-- The till in the ticket booth.

local m = require "lib.motion"
local object = require "lib.object"

-- The frames on which the three reels stop.
local STOPS = { 14, 18, 21 }

return object.define {
  id = 1,
  name = "Cash register",
  powers = {
    -- It rings up a fright, and the bill runs to the floor.
    object.power {
      name = "Your bill", level = 0, strength = 33, volume = 32, sound = "BELL RING", strike = 13, length = 48, mood = "sly",
      play = {
        crank = m.spin(2, 13, 2),
        keys = m.sway(2, 13, { y = 3 }, 3),
        till = m.squash(13, 0.12),
        flag = m.pop(8, 42),
        drawer = { { 12 }, { 15, x = -44, ease = "back" }, { 40 }, { 43, x = 0, ease = "in" } },
        bill = { { 12, show = true }, { 19, morph = 1, ease = "out" }, { 26, morph = 2 }, { 33, morph = 1 }, { 37 },
                 { 44, morph = 0, show = false } },
      },
    },
    -- It becomes a slot machine, and three skulls come up.
    object.power {
      name = "Jackpot", level = 25, strength = 56, volume = 52, sound = "COINS BOUNCE", strike = 24, length = 62, mood = "laugh",
      play = {
        crank = { { 4, r = -20 }, { 9, r = 100, ease = "in" }, { 18, r = 0, ease = "elastic" } },
        reels = m.pop(3, 56),
        cherry = m.copies(3, function(n)
          return function(frame)
            return { show = frame > 7 and frame < STOPS[n], x = 42 * (n - 2), y = (frame + n) % 3 * 9 - 9 }
          end
        end),
        skull = m.copies(3, function(n)
          return { m.pop(STOPS[n], 53), m.at { x = 42 * (n - 2) }, m.sway(25, 50, { y = 7, s = 1.2, r = 12 }, 8, n / 3) }
        end),
        till = m.shake(24, 46),
        drawer = { { 23 }, { 26, x = -50, ease = "back" }, { 52 }, { 56, x = 0 } },
        coin = m.spray { from = 25, to = 42, count = 22, x = -70, y = -24, angle = -20, spread = 40, speed = 12, gravity = 1.6,
                         life = 19, spin = 20, floor = 66 },
      },
    },
  },
}
