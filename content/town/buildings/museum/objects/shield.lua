-- A shield with a lion's head, and two crossed swords.

local m = require "lib.motion"
local object = require "lib.object"

--- A sword leaves the wall for its own side (1 is right), and fences across the top of the shield.
local function fencing(side)
  return { { { 9, x = 84 * side, y = -34, r = 60 * side }, { 13, x = 30 * side, y = -41, r = 0, z = 1, ease = "in" },
           { 18, x = 70 * side, r = 50 * side },
             { 21, x = 34 * side, y = 30, r = -30 * side, ease = "in" }, { 27, x = 80 * side, y = -30, r = 70 * side },
             { 30, x = 28 * side, y = -41, r = 0, ease = "in" }, { 40 }, { 47, rest = true } }, m.shake(30, 40) }
end

return object.define {
  id = 18,
  name = "Coat of arms",
  body = { -58, -98, 116, 100 },
  powers = {
    -- The swords fall out with each other.
    object.power {
      name = "Duel", level = 10, strength = 43, volume = 40, sound = "LAMP CLANK", strike = 13, length = 50, mood = "sly",
      play = {
        leftSword = fencing(1), rightSword = fencing(-1),
        shield = { { 11 }, { 14, y = 22, sy = 0.85 }, { 18 }, { 21, y = -30, sy = 1 }, { 27 }, { 30, y = 22, sy = 0.85 },
                   { 40 } },
        star = { copies = { m.spray { from = 11, count = 4, y = -143, angle = 180, spread = 85, speed = 11, life = 7, size = 1.2 },
                            m.spray { from = 30, to = 38, count = 7, y = -124, spread = 120, life = 9 } } },
      },
    },
    -- The little lion outgrows its shield, and the swords stand guard either side of it.
    object.power {
      name = "Lion rampant", level = 50, strength = 75, volume = 71, sound = "DINO BITE", strike = 15, length = 54,
      play = {
        shield = { { 8, s = 0.8 }, { 14, s = 2.1, y = 12, ease = "out" }, { 45 }, { 51, rest = true, ease = "back" } },
        lion = { m.pop(13, 48), { { 14, s = 0.8 }, { 20, s = 0.95, y = 16 }, { 40 } }, m.sway(18, 44, { r = 10 }, 13) },
        mane = m.wave({ s = 1.08, r = 4 }, 4), roar = m.wave({ sy = 1.15 }, 5),
        leftSword = { { 11 }, { 15, x = -114, y = -18, r = 46, ease = "back" }, { 44 } },
        rightSword = { { 11 }, { 15, x = 114, y = -18, r = -46, ease = "back" }, { 44 } },
      },
    },
  },
}
