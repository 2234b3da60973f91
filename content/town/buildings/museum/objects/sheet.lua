-- A dust sheet thrown over some exhibit.

local m = require "lib.motion"
local object = require "lib.object"

--- A mouse leaps off the ladder to (x, y), trembles there and is back before the sheet.
local function bolting(x, y)
  return { m.show(20, 58), m.shake(28, 50, 2),
           { { 20 }, { 24, x = x / 2, y = -30, ease = "out" }, { 29, x = x, y = y, ease = "in" }, { 51 }, { 57, rest = true } } }
end

return object.define {
  id = 34,
  name = "Dust sheet",
  powers = {
    -- The sheet rears up like a monster, and lifts straight off it: three mice, two forks and a pair of bananas.
    object.power {
      name = "Unveiling", level = 0, strength = 29, volume = 27,
      sound = "LITTLE BIRD", strike = 18, length = 56, mood = "gape",
      play = {
        cloth = { { { 5, sy = 0.9 }, { 12, sy = 1.25, sx = 1.15, ease = "back" }, { 15 },
                    { 19, x = -6, y = -174, r = -4, sx = 0.92, sy = 0.56, ease = "out" }, { 24, x = -10, y = -168, r = -6 },
                    { 30, x = -50, y = 0, r = 0, sx = 0.66, sy = 0.35, ease = "in" }, { 42 },
                    { 47, x = -30, y = -70, sx = 1, sy = 1, r = -14 }, { 52, rest = true, ease = "in" } }, m.shake(8, 15, 3) },
        label = m.wobble(6, 30, { r = 40 }), truth = m.show(16, 50), feet = m.hide(16, 50),
        topMouse = { m.show(16, 50), m.hop(28, 40, 14, 2) },
        leftMouse = { m.show(16, 50), m.sway(18, 44, { r = 14 }, 7) },
        rightMouse = { m.show(16, 50), m.sway(18, 44, { r = -14 }, 7) },
        horns = { m.sway(16, 28, { r = 14 }, 6),
                  { { 28 }, { 36, y = 108, sy = 0.6, r = 8, ease = "bounce" }, { 43 }, { 48, rest = true } } },
        claws = m.sway(16, 44, { r = 12 }, 7),
        drop = m.spray { from = 29, to = 36, count = 5, y = -160, spread = 80, speed = 5, life = 8, size = 0.7, aim = true },
      },
    },
    -- Two snips make the oldest costume there is, and it has no need of the mice.
    object.power {
      name = "The classic", level = 40, strength = 66, volume = 54,
      sound = "SHORT GHOST REACH", strike = 20, length = 66,
      play = {
        scissors = { m.pop(2, 26), { { 8 }, { 12, x = -26 }, { 18 }, { 22, x = 92, y = -66, r = -20 } } },
        upperBlade = { m.at { r = 24 }, m.wave({ r = 10 }, 4) }, lowerBlade = { m.at { r = -24 }, m.wave({ r = -10 }, 4) },
        snippet = m.spray { from = 7, to = 13, count = 2, y = -126, spread = 90, speed = 3, gravity = 1.2, spin = 20,
                            life = 6 },
        cloth = { { { 13 }, { 19, sy = 0.7, sx = 1.2 }, { 58 }, { 64, rest = true, ease = "back" } }, m.hide(20, 58) },
        truth = { m.show(20, 58), { { 20 }, { 28, sy = 0.3, skew = 30, ease = "bounce" }, { 51 }, { 57, rest = true } } },
        claws = m.hide(20, 28), feet = m.hide(20, 57),
        topMouse = bolting(130, 116), leftMouse = bolting(-70, 76), rightMouse = bolting(44, 76),
        spook = { m.show(20, 58), { { 19, s = 0.65, y = 40 }, { 24, s = 1.25, y = -16, ease = "back" }, { 52 },
                                    { 59, s = 0.65, y = 40 } },
                  m.sway(24, 56, { x = 60, r = 12 }, 30),
                  function(frame) return { morph = (1 + math.sin(frame / 1.6)) / 2 } end },
        leftSleeve = m.wave({ r = 14 }, 10), rightSleeve = m.wave({ r = -14 }, 10, 0.2), moan = m.wave({ sy = 1.2 }, 8),
      },
    },
  },
}
