-- Four butterflies, pinned in a frame.

local m = require "lib.motion"
local object = require "lib.object"

--- Out to (x, y), where it hovers, and back to its place.
local function outing(x, y)
  return { { { 2 }, { 8, x = x, y = y, s = 1.5, z = 1, ease = "out" }, { 45 } },
           m.sway(2, 50, { sx = 0.75 }, 4), m.sway(8, 46, { y = 8, r = 12 }, 11, x / 100) }
end

local function gathered(x, y) return { { 12, x = x, y = y, r = 360, s = 0.3 }, { 48, r = 0, ease = "snap" },
                                       { 54, rest = true, ease = "back" } } end
local beat = m.wave({ sx = 0.6 }, 4)

return object.define {
  id = 14,
  name = "Butterfly case",
  move = { type = "swing", strength = 8, sound = "PAPER FLAP", length = 8,
           play = { orange = beat, blue = beat, pink = beat, green = beat } },
  powers = {
    -- They net the collector, pin him up by his hat and label him. He is not a rare one.
    object.power {
      name = "Their turn", level = 5, strength = 34, volume = 20, sound = "ZIP FLIP", strike = 12, length = 54,
      mood = "laugh",
      play = {
        all = m.wobble(22, 36, { r = 6 }, 5),
        collector = { m.pop(3, 51), { { 1, x = 122, y = 84 }, { 12, x = 34, ease = "linear" }, { 15 }, { 21, x = 0, y = 0, ease = "back" } } },
        boots = m.wave({ skew = 26 }, 5), sleeves = m.wave({ r = 20 }, 6), tag = { m.pop(26, 51), m.at { s = 1.3 } },
        net = { m.pop(3, 26), { { 1, x = 34, r = 50, y = 50 }, { 9 }, { 12, r = 0, y = 104, ease = "in" }, { 15 }, { 21, x = 0, y = 0, ease = "back" } } },
        pin = { m.pop(17, 51), { { 1, x = 50, y = -20 }, { 19 }, { 22, x = 0, y = 0, ease = "in" } } },
        face = { { 14 }, { 21, x = 62, y = 60 }, { 46 } },
        -- Blue and green hold the net's handle up at the right; orange and pink look on.
        orange = outing(-80, -20), blue = outing(120, 36), pink = outing(-96, -10), green = outing(96, 18),
      },
    },
    -- The four become one moth, with a glare on its wings, and the case that held them is its body.
    object.power {
      name = "Behe-moth", level = 55, strength = 73, volume = 44, sound = "BAT ATTACK", strike = 15, length = 56,
      play = {
        orange = gathered(19, 20), blue = gathered(-19, 20), pink = gathered(19, -18), green = gathered(-19, -18),
        moth = { m.pop(13, 50), { { 14 }, { 22, y = 2, s = 1.3 }, { 40 }, { 48, rest = true } },
                 m.sway(18, 46, { r = 6 }, 18) },
        span = m.sway(16, 48, { sx = 0.8 }, 6),
        sparkle = m.spray { from = 16, to = 40, count = 12, y = 130, angle = 180, spread = 70, speed = 6, size = 0.7 },
      },
    },
  },
}
