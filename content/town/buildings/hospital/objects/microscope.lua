-- A brass microscope with something on the slide.

local m = require "lib.motion"
local object = require "lib.object"

-- Where each cell ends up, when it splits off, and from which other. They divide fast enough that the heap
-- is already there at the strike.
local CELLS = {
  { -66, -18, at = 3 }, { -66, -54, at = 6, parent = 1 }, { -108, -18, at = 8, parent = 1 },
  { -104, -56, at = 8, parent = 2 }, { -70, -92, at = 10, parent = 2 }, { -148, -18, at = 10, parent = 3 },
  { -108, -94, at = 10, parent = 4 }, { -88, -128, at = 12, parent = 5 },
}
local SLIDE = { -18, -44 }

local function dividing(number)
  local cell = CELLS[number]
  local from = CELLS[cell.parent] or SLIDE
  return { { { cell.at - 2, show = true, x = from[1], y = from[2], s = 0.5, ease = "snap" },
             { cell.at + 3, x = cell[1], y = cell[2], s = 1, ease = "back" }, { 48 - number },
             { 52 - number, x = SLIDE[1], y = SLIDE[2], s = 0.1, show = false, ease = "in" } },
           m.sway(cell.at, 44, { sx = 1.12, sy = 0.88, r = 8 }, 7, number / 3) }
end

return object.define {
  id = 64,
  name = "Microscope",
  powers = {
    -- A cell hops off the slide and divides until there is a heap of them, all staring.
    object.power {
      name = "Long division", level = 0, strength = 34, volume = 20, sound = "PLOP WOBBLE", strike = 14, length = 52,
      mood = "sly",
      play = {
        tube = { m.sway(2, 32, { sy = 1.2 }, 5), { { 30 }, { 35, r = 40 }, { 44 } } }, slide = m.shake(2, 8),
        scope = { { 12 }, { 20, r = 12 }, { 42 } }, cell = m.copies(#CELLS, dividing),
      },
    },
    -- It magnifies a germ for good, and the germ has a cold.
    object.power {
      name = "Life size", level = 35, strength = 63, volume = 62, sound = "SNEEZE", strike = 32, length = 62,
      mood = "gape",
      play = {
        tube = m.sway(2, 20, { sy = 1.2 }, 6), slide = m.shake(2, 20),
        scope = { { 14 }, { 20, r = 18, x = 26 }, { 52 } },
        germ = { { 4, show = true, s = 0.15 }, { 8, s = 0.4, ease = "back" }, { 11 }, { 15, s = 0.7, ease = "back" },
                 { 18 }, { 22, s = 1, z = 1, ease = "back" }, { 30, r = 16, sy = 1.2 },
                 { 33, r = -26, sy = 0.8, sx = 1.2, ease = "out" }, { 46, r = 0, sy = 1, sx = 1, ease = "elastic" },
                 { 52 }, { 58, s = 0.1, show = false, ease = "in" } },
        hairs = m.sway(6, 56, { r = 8 }, 5),
        gob = { { 22, sy = 0.5 }, { 30, sy = 1.3 }, { 33, sy = 0.4 }, { 44, sy = 1 } },
        mite = m.spray { from = 32, count = 12, x = -60, y = -70, angle = -80, spread = 40, speed = 11, spin = 20,
                         size = 1.3, life = 16 },
      },
    },
  },
}
