-- A bottle of assorted pills.

local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 44,
  name = "Pill bottle",
  move = {
    type = "float", strength = 13, sound = "GLASS RATTLE", length = 8,
    play = {
      glassware = m.wave({ skew = 4 }, 4), cork = m.wave({ y = -3, r = 8 }, 8),
    },
  },
  powers = {
    -- It strains, brings up one pill far bigger than itself, and gulps it down again.
    object.power {
      name = "Take just one", level = 10, strength = 43, volume = 40, sound = "CORK POP", strike = 14, length = 46,
      mood = "gape",
      play = {
        glassware = { { 11, sx = 1.3, sy = 0.8 }, { 14, sx = 0.85, sy = 1, ease = "out" }, { 35 }, { 39, sx = 1.4, sy = 0.9 },
                      { 46, rest = true, ease = "back" } },
        whopper = { m.pop(13, 39), m.hop(13, 22, 26), m.sway(20, 36, { r = 18 }, 11) },
        cork = { { 11, y = 14 }, { 13, y = 4 }, { 18, y = -120, r = 180, ease = "out" }, { 38, y = -100, r = 340 },
                 { 45, y = 0, r = 360, ease = "in" }, { 46, r = 0, ease = "snap" } },
        tablet = m.spray { from = 15, count = 8, y = -80, spread = 90, speed = 9, gravity = 1.3, spin = 30, floor = -7 },
      },
    },
    -- It gets every one on the label: spots, ears, a tail, webbed feet and eyes on stalks.
    object.power {
      name = "Side effects", level = 55, strength = 75, volume = 53, sound = "PLUCK BOING", strike = 16, length = 60,
      mood = "dizzy",
      play = {
        rash = m.pop(3, 58),
        tail = { m.pop(11, 55), m.sway(12, 54, { r = 14 }, 8) }, stalks = { m.pop(15, 53), m.sway(16, 52, { skew = 20 }, 11) },
        glassware = { { { 12 }, { 17, y = -16, ease = "back" }, { 51 }, { 56, y = 0, ease = "in" } }, m.shake(2, 12),
                      m.sway(18, 50, { r = 9 }, 10) },
        ["left-foot"] = { m.pop(14, 55), m.sway(18, 50, { r = 34 }, 10) },
        ["right-foot"] = { m.pop(14, 55), m.sway(18, 50, { r = 34 }, 10) },
        all = { { { 12 }, { 18, sx = 1.14, sy = 1.14, ease = "back" }, { 50 } }, m.sway(18, 52, { x = 12 }, 34) },
        cork = { { 12 }, { 20, y = -110, r = 200, s = 0, ease = "out" }, { 53 }, { 59, rest = true, ease = "in" } },
      },
    },
  },
}
