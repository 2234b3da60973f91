-- A bottle of warm milk.

local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 56,
  name = "Baby's bottle",
  move = {
    type = "float", strength = 10, sound = "BUBBLES", length = 12,
    play = {
      teat = m.wave({ skew = 22 }, 6), milk = m.wave({ sy = 0.88 }, 12),
    },
  },
  powers = {
    -- It tips over and cries, as one should not.
    object.power {
      name = "Spilt milk", level = 5, strength = 38, volume = 29, sound = "WATER DRIP", strike = 14, length = 50,
      mood = "sad",
      play = {
        -- It falls flat on its side along the shelf, and the milk gushes from its teat into a puddle that runs to
        -- the shelf's edge, well below the stork's feet.
        flask = { { 7, r = 14, sy = 0.85 }, { 11, x = 50, r = -90, y = -25, sy = 1, ease = "bounce" }, { 36 },
                  { 46, rest = true, ease = "bounce" } },
        teat = m.sway(11, 38, { sy = 1.6, skew = 20 }, 4), milk = { { 11 }, { 36, sy = 0.15 }, { 42 } },
        stream = { m.pop(11, 36), m.wave({ skew = 6 }, 5) },
        puddle = { m.pop(12, 46), m.at { x = 44 }, { { 12, sx = 0.2 }, { 17, sx = 0.8, ease = "out" }, { 36, sx = 0.95 } } },
        splash = m.spray { from = 11, to = 34, count = 14, x = -82, y = -6, angle = -30, spread = 40, speed = 6,
                           gravity = 1.3, aim = true, life = 10 },
        -- Big tears spring from its face in two arcs: it is crying over it.
        tear = m.copies(2, function(n)
          return m.spray { from = 8, to = 40, count = 12, x = 8, y = -28, angle = 150 * n - 225, spread = 8, speed = 11,
                           gravity = 1.2, aim = true, life = 10, size = 0.7 }
        end),
      },
    },
    -- It goes back to being a cow.
    object.power {
      name = "Full cream", level = 50, strength = 88, volume = 100, sound = "FOGHORN BLAST", strike = 18, length = 58,
      play = {
        all = { { 13, sy = 0.8, sx = 1.25 }, { 19, x = -6, y = -38, sx = 1.55, sy = 1.45, ease = "back" }, { 47 },
                { 55, rest = true } },
        ["cow-legs"] = m.pop(15, 53), horns = m.pop(12, 53), patches = m.show(9, 51), muzzle = m.pop(15, 52),
        ["cow-tail"] = { m.pop(16, 52), m.sway(16, 52, { r = 24 }, 6) },
        face = { { 14 }, { 18, y = -10, s = 0.9 }, { 48 } }, flask = m.sway(18, 48, { r = 7 }, 15),
        moo = m.sway(18, 48, { s = 1.4 }, 4),
        word = { m.pop(19, 48), m.at { s = 0.7, x = 26 }, m.shake(19, 48, 1) },
      },
    },
  },
}
