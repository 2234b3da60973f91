-- The smallest vessel of the line, with a crew of three peas.

local m = require "lib.motion"
local object = require "lib.object"
local p = require "town.buildings.ship.poses"

--- Each pea jumps in its turn, bobs in the gravy and is hauled back aboard.
local function overboard(number)
  local jump, x = 3 + 3 * number, ({ -96, 84, -40 })[number]
  return {
    m.show(jump, 45), m.sway(jump + 10, 40, { y = 3, r = 14 }, 8, number / 3),
    { { 1, x = -10, y = -74, s = 0.5 }, { jump }, { jump + 5, x = x / 2, y = -100, s = 1.3, ease = "out" },
      { jump + 11, x = x, y = -8, s = 1, ease = "in" }, { 39 }, { 43, x = x / 2, y = -110 }, { 46, x = -10, y = -74, s = 0.5 } },
  }
end

local function torpedo(number)
  local fired = 6 + 8 * number
  return { m.at { x = -210, y = -62 }, m.throw(fired, fired + 12, { x = -150, y = 30 * number - 50, height = 6 }) }
end

return object.define {
  id = 115,
  name = "Gravy boat",
  move = { type = "float", strength = 10, sound = "BUBBLES", length = 12,
           play = { boat = m.wave({ r = 8 }, 12), cargo = m.wave({ y = -3 }, 6), ladle = m.wave({ r = 14 }, 12, 0.25) } },
  powers = {
    -- It goes down by the bow under a white flag, and the peas take to the gravy.
    object.power {
      name = "Abandon ship", level = 0, strength = 30, volume = 18, sound = "PLOP WOBBLE", strike = 11, length = 48, mood = "gape",
      play = {
        boat = { { 7, r = 14 }, { 12, r = -34, y = 4, ease = "in" }, { 36, r = -44, y = 10 },
                 { 44, rest = true, ease = "back" } },
        cargo = m.hide(6, 45), spill = p.emerge(8, 40, { sx = 0.2, sy = 0.5 }), pea = m.copies(3, overboard),
        ladle = m.sway(12, 42, { r = 14 }, 8), surrender = m.pop(8, 43),
      },
    },
    -- It casts off, puts up a periscope and fires sausages.
    object.power {
      name = "Up periscope", level = 40, strength = 61, volume = 47, sound = "WATER SHOOT", strike = 18, length = 60,
      play = {
        boat = { p.drift(3, 13, 50, { x = -110, y = -6, s = 1.4 }), m.sway(17, 42, { x = 12, r = 5 }, 8) },
        cargo = m.hide(7, 53), ladle = { p.drift(2, 7, 52, { s = 0.1 }), m.hide(7, 53) },
        tower = p.emerge(7, 50, { sy = 0.1 }),
        periscope = { p.emerge(11, 46, { sy = 0.1, y = 10 }), { { 36 }, { 39, sx = -1 }, { 43 }, { 46, sx = 1 } } },
        screw = { m.pop(8, 53), m.wave({ sy = 0.4 }, 4) }, sausage = m.copies(3, torpedo),
        bubble = m.spray { from = 12, to = 44, count = 10, x = -46, y = -62, angle = 70, spread = 30, speed = 5 },
      },
    },
  },
}
