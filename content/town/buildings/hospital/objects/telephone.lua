-- The night porter's telephone.

local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 37,
  name = "Telephone",
  powers = {
    -- It rings, and picks itself up.
    object.power {
      name = "Night call", level = 0, strength = 34, volume = 34, sound = "PHONE RING", strike = 10, length = 50,
      mood = "sly",
      play = {
        dial = { { 6, r = 130 }, { 10, r = 0, ease = "linear" } },
        receiver = { m.sway(9, 26, { r = 12, y = -6 }, 3),
                     { { 9 }, { 11, y = -10 }, { 24 }, { 29, y = -26, r = 42, ease = "back" }, { 42 },
                       { 47, rest = true, ease = "in" } } },
        case = m.shake(10, 24),
        hello = m.pop(27, 46), jingle = { m.pop(9, 25), m.wave({ s = 1.12 }, 3) },
      },
    },
    -- The receiver rears on its cord like a cobra.
    object.power {
      name = "Hold the line", level = 25, strength = 58, volume = 45, sound = "STEAM HISS PUFF", strike = 20, length = 56,
      play = {
        cord = { { { 4, show = true, sy = 0.2 }, { 14, sy = 1, ease = "back" }, { 17, skew = 12 },
                   { 20, skew = -24, sy = 0.9, ease = "in" },
                   { 30, skew = 0, sy = 1 }, { 35, skew = -24, sy = 0.9, ease = "in" }, { 43 },
                   { 52, skew = 0, sy = 0.2, show = false } } },
        receiver = { { 4 }, { 14, x = -12, y = -98, r = 14, s = 1.2, ease = "back" }, { 17, x = 14, r = 30 },
                     { 20, x = -62, y = -88, r = 8, s = 1.35, ease = "in" }, { 30, x = -12, y = -98, r = 26, s = 1.2 },
                     { 35, x = -62, y = -88, r = 8, s = 1.35, ease = "in" }, { 43 }, { 52, rest = true } },
        hiss = m.pop(10, 50),
        tongue = { m.pop(18, 45), m.sway(18, 45, { r = 22 }, 4) },
        case = m.wobble(20, 40, { r = 5 }),
      },
    },
    -- It stands up on legs of flex and scuttles along the desk.
    object.power {
      name = "Crossed wires", level = 70, strength = 85, volume = 75, sound = "PHONE SCREAM", strike = 18, length = 64,
      play = {
        -- It scuttles on the desk between the bell and the wheelchair, its legs drawn in clear of both.
        all = { { 12, sy = 0.85, sx = 1.1 }, { 18, y = -54, sx = 1, sy = 1, ease = "back" }, { 28, x = -22 },
                { 42, x = 18 }, { 52, x = 0 },
                { 59, rest = true, ease = "bounce" } },
        legs = { m.pop(14, 57), m.at { sx = 0.82 } },
        ["legs-a"] = m.sway(18, 54, { r = 10 }, 5), ["legs-b"] = m.sway(18, 54, { r = -10 }, 5),
        fangs = { m.pop(17, 55), m.sway(18, 54, { sx = 1.35 }, 6) },
        receiver = { { 14 }, { 20, y = -6, sy = -1.3, ease = "back" }, { 52 }, { 58, rest = true } },
        bolt = m.spray { from = 15, to = 44, count = 6, y = -130, spread = 70, aim = true },
      },
    },
  },
}
