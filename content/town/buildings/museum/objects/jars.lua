-- Three jars, in which somebody's insides are kept.

local m = require "lib.motion"
local object = require "lib.object"

local function singing(from, phase) return { m.pop(from, 44), m.sway(from, 44, { sy = 1.2, r = 8 }, 10, phase) } end
local function lifted(from, y) return { { from - 1 }, { from + 4, y = y, r = 14, ease = "back" }, { 41 },
                                        { 46, rest = true, ease = "in" } } end

--- Whirls to the middle and is gone while the sphinx is out.
local function merging(x)
  return { { { 5, y = -14 }, { 13, x = x, y = 10, r = 360, s = 0.5, ease = "in" }, { 54, r = 0, ease = "snap" },
             { 60, rest = true, ease = "back" } }, m.hide(14, 53) }
end

return object.define {
  id = 11,
  name = "Burial jars",
  powers = {
    -- The insides lift the lids and sing in three parts.
    object.power {
      name = "Organ recital", level = 5, strength = 36, volume = 36, sound = "ORGAN BLAST", strike = 10, length = 50,
      mood = "laugh",
      play = {
        heart = singing(4, 0), brain = singing(5, 0.33), gut = singing(6, 0.66),
        jackal = lifted(4, -48), ape = lifted(5, -56), hawk = lifted(6, -62),
        note = m.spray { from = 4, to = 34, count = 10, x = -60, y = -100, angle = -50, spread = 35, speed = 6, life = 12 },
      },
    },
    -- The three pool their talents as a sphinx, which has a great many questions.
    object.power {
      name = "Riddles", level = 85, strength = 95, volume = 79,
      sound = "DARK GHOST BREATH", strike = 14, length = 62,
      play = {
        jackal = merging(40), ape = merging(0), hawk = merging(-40),
        pots = { { { 13, sx = 0.4 }, { 54 }, { 60, rest = true, ease = "back" } }, m.hide(14, 53) },
        face = { { 11 }, { 15, x = 14, z = 1 }, { 54 } },
        sphinx = { m.pop(12, 57), m.at { s = 0.92, x = -60 }, m.sway(16, 52, { r = 5 }, 12) },
        riddler = m.sway(16, 52, { r = 16 }, 18), jaws = m.wave({ sy = 1.3 }, 5),
        wing = m.wave({ r = 18 }, 8), tail = m.wave({ r = 20 }, 11), paw = m.sway(16, 52, { r = 22 }, 9),
        query = m.spray { from = 15, to = 40, count = 9, x = -128, y = -50, angle = -115, spread = 45, speed = 10, size = 1.5,
                          spin = 4 },
      },
    },
  },
}
