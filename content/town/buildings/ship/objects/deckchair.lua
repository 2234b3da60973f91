-- A striped deckchair, which nobody has ever put up at the first try.

local m = require "lib.motion"
local object = require "lib.object"
local p = require "town.buildings.ship.poses"

return object.define {
  id = 111,
  name = "Deckchair",
  powers = {
    -- It snaps shut the wrong way, and the legs of its last sitter kick from the top.
    object.power {
      name = "Fold up", level = 0, strength = 29, volume = 25, sound = "LID SLAM", strike = 12, length = 46, mood = "laugh",
      play = {
        all = { m.hop(16, 38, 16, 3), m.sway(14, 40, { r = 9 }, 14) },
        chair = { { 8, sx = 1.2, sy = 0.8 }, { 12, sx = 0.35, sy = 1.2, show = false, ease = "in" }, { 39, show = true },
                  { 45, rest = true, ease = "back" } },
        canvas = m.sway(2, 11, { skew = 10 }, 4), cushion = m.hop(38, 46, 20),
        tangle = { m.show(12, 38), m.wobble(12, 26, { sx = 1.25, sy = 0.85 }) }, face = p.drift(8, 12, 38, { x = 16 }),
        shins = p.pair, shin = m.sway(12, 40, { r = 24 }, 5),
        -- Stars for the head folded in at the bottom, beside the hat it lost.
        star = m.spray { from = 11, count = 5, x = -40, y = -44, angle = -60, spread = 90, speed = 5, spin = 12 },
      },
    },
    -- Flat on the deck, it is a striped crocodile, and it has had its last sitter but for a boot.
    object.power {
      name = "Crocodile", level = 50, strength = 71, volume = 55, sound = "DINO BITE", strike = 24, length = 60,
      play = {
        all = { { 8 }, { 19, x = -16, s = 1.25 }, { 24, x = 44, ease = "in" }, { 30, x = 30 }, { 36, x = 66, ease = "in" },
                { 46 } },
        chair = { { 8, sy = 0.4, sx = 1.25, show = false, ease = "in" }, { 52, show = true }, { 59, rest = true, ease = "back" } },
        crocodile = m.pop(6, 55), face = p.drift(3, 8, 52, { x = -20, y = 23 }),
        snout = { { 10 }, { 20, r = -56 }, { 24, r = 0, ease = "in" }, { 32, r = -48 }, { 36, r = 0, ease = "in" },
                  { 42, r = -24 } },
        jaw = { { 10 }, { 20, r = 10 }, { 24, r = 0, ease = "in" }, { 32, r = 10 }, { 36, r = 0, ease = "in" } },
        feet = m.sway(10, 52, { skew = 26 }, 5), boot = m.show(24, 52), tail = m.sway(8, 53, { r = 12 }, 12),
      },
    },
  },
}
