-- The nurse's roll of bandage, and a wooden hand to practise on. She stands 124 to its right, where the lash reaches.

local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 36,
  name = "Bandage winder",
  powers = {
    -- It winds on far too much, finishes with a bow, and the thumb throbs.
    object.power {
      name = "Sore thumb", level = 20, strength = 55, volume = 39, sound = "ZIP FLIP", strike = 18, length = 50,
      mood = "laugh",
      play = {
        winding = { m.spin(2, 18, -3, "in"), m.spin(41, 49, 2) }, feed = m.sway(2, 18, { r = 8 }, 3),
        roll = { { 18, s = 0.8 }, { 41 } }, thumb = m.hide(6, 45),
        sore = { { { 5, show = true, s = 0.4, ease = "snap" }, { 9, s = 0.55, ease = "back" }, { 13, s = 0.75, ease = "back" },
                   { 15 }, { 19, s = 1, ease = "back" }, { 41 }, { 47, s = 0.4, show = false } },
                 m.sway(19, 41, { s = 1.12 }, 6) },
        bow = m.pop(18, 43), dummy = m.shake(18, 40, 1),
        throb = m.spray { from = 14, to = 32, count = 9, x = -46, y = -160, angle = 15, spread = 85, speed = 15, life = 10 },
      },
    },
    -- The roll rises as a mummy, pays itself out round the nurse from the feet up, and reels her in.
    object.power {
      name = "All wrapped up", level = 55, strength = 80, volume = 62, sound = "CARTOON SPIN", strike = 12, length = 70,
      play = {
        winding = { m.spin(2, 9, 2, "in"), m.hide(10, 63) }, feed = m.hide(6, 66),
        roll = { { { 6, y = 8 }, { 11, y = -22, ease = "back" }, { 40 }, { 47, r = 12 }, { 52, r = -16, ease = "out" },
                   { 62, r = 0 } }, m.sway(12, 40, { r = 7 }, 7) },
        post = { { 6, sy = 0.87 }, { 11, sy = 1.36, ease = "back" }, { 62 } },
        mummy = m.pop(6, 67), moan = m.sway(12, 62, { sy = 0.6 }, 7), face = { { 6 }, { 10, y = -16 }, { 62 } },
        lash = { { { 9, show = true, s = 0.2 }, { 13, s = 1, ease = "out" }, { 16 }, { 21, morph = 1 }, { 23 }, { 28, morph = 2 },
                   { 52 }, { 58, morph = 1 }, { 63, morph = 0 }, { 68, s = 0.2, show = false } }, m.sway(13, 63, { r = 5 }, 4) },
        -- The arm on the bellows' side reaches up rather than out, to keep clear of its neighbour.
        ["left-arm"] = { m.pop(8, 66), m.at { r = 24 }, m.sway(9, 64, { r = 12 }, 7) },
        ["right-arm"] = { m.pop(8, 66), m.sway(9, 64, { r = 20 }, 7, 0.5) },
        dummy = { { 9 }, { 14, r = -24, ease = "back" }, { 62 } },
      },
    },
  },
}
