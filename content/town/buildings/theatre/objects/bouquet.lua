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
        -- Two are bald already, their petals lying round the vase, and the last is being stripped as it strikes.
        bloomLeft = plucked(2), bloomRight = plucked(4), bloomTop = plucked(15),
        baldLeft = m.pop(2, 48), baldRight = m.pop(4, 48), baldTop = m.pop(15, 48),
        roseLeft = { cue.hold(2, 42, { r = -14 }), m.shake(3, 44) }, roseRight = { cue.hold(4, 42, { r = 16 }), m.shake(5, 44) },
        roseTop = { m.shake(5, 15, 2), m.wobble(15, 46, { r = 16 }) },
        heap = m.pop(9, 48),
        petal = m.copies(3, function(number)
          local side = number < 3
          return m.spray { from = ({ 2, 4, 5 })[number], to = ({ 2, 4, 14 })[number], count = 6, x = ({ -34, 34, 0 })[number],
                           y = ({ -124, -122, -146 })[number], spread = side and 120 or 160, speed = side and 5 or 10,
                           gravity = side and 2.4 or 0.25, life = side and 8 or 22, spin = 12, floor = -6, size = 1.2, seed = number }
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
