-- Roses from an admirer.

local cue = require "town.buildings.theatre.cue"
local m = require "lib.motion"
local object = require "lib.object"

--- A bloom that goes at `frame`, and grows back at the end.
local function plucked(frame)
  return { { frame - 1 }, { frame, s = 0, ease = "snap" }, { 44 }, { 50, s = 1, ease = "back" } }
end

return object.define {
  id = 93,
  name = "First-night roses",
  powers = {
    -- One after another they lose every petal, and are bald pates underneath, each with its last petal combed over.
    object.power {
      name = "Loves me not", level = 10, strength = 41, volume = 25, sound = "WHISTLE DIP", strike = 13, length = 52,
      mood = "sly",
      play = {
        flowers = { { 5, sy = 0.85 }, { 10, s = 1.2, sy = 1, ease = "back" }, { 44 } },
        bloomLeft = plucked(5), bloomRight = plucked(7), bloomTop = plucked(17),
        baldLeft = m.pop(5, 48), baldRight = m.pop(7, 48), baldTop = m.pop(17, 48),
        roseLeft = { cue.hold(5, 42, { r = -14 }), m.shake(6, 44) }, roseRight = { cue.hold(7, 42, { r = 16 }), m.shake(8, 44) },
        roseTop = m.wobble(17, 46, { r = 16 }),
        petal = m.copies(3, function(number)
          return m.spray { from = ({ 5, 7, 17 })[number], count = 6, x = ({ -34, 34, 0 })[number], y = ({ -124, -122, -146 })[number], spread = 150,
                           speed = 6, gravity = 0.45, life = 26, spin = 12, floor = -6, size = 1.05, seed = number }
        end),
      },
    },
    -- One great rose dances the tango, with a gentleman between her teeth.
    object.power {
      name = "Tango", level = 50, strength = 68, volume = 41, sound = "STRING MUSIC", strike = 17, length = 58,
      play = {
        vase = { m.shake(4, 16), m.squash(17) },
        flowers = { { 13, s = 0.1, y = 10 }, { 50 }, { 57, rest = true, ease = "back" } },
        all = { { 20 }, { 23, x = -26, ease = "out" }, { 26 }, { 29, x = -52, ease = "out" }, { 33 }, { 36, x = -26, ease = "out" },
                { 38 }, { 41, x = 0, ease = "out" } },
        dancer = { cue.enter(11, 54, { s = 0.1 }),
                   { { 20 }, { 23, r = -10 }, { 31 }, { 32, sx = -1, r = 10, ease = "snap" }, { 39 }, { 43, r = -34, ease = "back" },
                     { 48 }, { 54, r = 0 } } },
        skirt = m.wave({ r = 12 }, 6), arms = m.wave({ r = 8 }, 12), bloom = m.wave({ r = 5 }, 12), kicks = m.wave({ r = 22 }, 4),
        admirer = m.at { s = 1.24 },
        petal = m.spray { from = 17, count = 9, y = -80, speed = 13, gravity = 0.9, life = 20, spin = 20 },
      },
    },
  },
}
