-- The portrait of a duchess who disapproves.

local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 20,
  name = "Portrait",
  powers = {
    -- Her eyes follow you round the room, on springs.
    object.power {
      name = "Eyes follow", level = 0, strength = 34, volume = 20, sound = "PLUCK BOING", strike = 12, length = 48, mood = "sly",
      play = {
        eyes = m.pop(5, 44), head = { { 10, sy = 0.88 }, { 13, sy = 1.1 }, { 20, sy = 1 } },
        stalk = m.copies(2, function(n)
          local side = 2 * n - 3
          return { m.pop(12, 43), m.at { x = 11 * side, sx = side, r = 18 * side }, m.wobble(12, 43, { sx = 1.5 }, 8),
                   m.sway(16, 42, { r = 26 }, 18) }
        end),
        fan = m.sway(12, 42, { r = 26 }, 4),
      },
    },
    -- Three hundred years catch up with her.
    object.power {
      name = "Old master", level = 25, strength = 58, volume = 43, sound = "BONE SNAP FALL", strike = 14, length = 54,
      mood = "gape",
      play = {
        lady = { m.shake(2, 14), { { 13, sy = 0.88 }, { 15, sy = 1 } } },
        skull = m.show(14, 48), web = m.pop(10, 50),
        head = { { 14 }, { 16, s = 1.3 }, { 20, r = -20 }, { 31, y = 140, x = -30, r = -360, ease = "bounce", z = 1 }, { 38 },
                 { 47, x = 0, y = 0, s = 1, ease = "back" }, { 48, r = 0, ease = "snap" } },
        puff = { m.at { z = -1 },
                 m.spray { from = 14, count = 6, y = -76, spread = 180, speed = 5 } },
        fan = { { 20 }, { 26, r = 100, ease = "bounce" }, { 44 } },
      },
    },
    -- She comes down out of the frame to tell you so, and leaves it empty.
    object.power {
      name = "Her disgrace", level = 75, strength = 93, volume = 84, sound = "GIRL SCREAM", strike = 16, length = 60,
      play = {
        lady = { { { 12, s = 0.55 }, { 50 }, { 56, s = 1 } }, m.hide(13, 50) },
        hag = { m.pop(12, 54), { { 12, s = 0.6, y = -50 }, { 16, s = 1, y = 62, ease = "out" }, { 44 }, { 52, s = 0.6, y = -50 } },
                m.sway(20, 46, { r = 9, x = 16 }, 16) },
        leftArm = m.sway(16, 50, { r = 26 }, 8), rightArm = m.sway(16, 50, { r = 26 }, 8, 0.2),
        mane = m.wave({ s = 1.08 }, 3), shriek = m.wave({ sy = 1.12 }, 4),
        pearl = m.spray { from = 17, count = 12, y = -10, spread = 100, speed = 9, gravity = 1.3, life = 26, floor = 100 },
      },
    },
  },
}
