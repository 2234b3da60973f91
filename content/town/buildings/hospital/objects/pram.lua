-- A pram. It is better not to ask whose.

local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 54,
  name = "Pram",
  move = {
    type = "slide", strength = 14, sound = "WHEEL SQUEAK RUMBLE 3", length = 12,
    play = {
      cot = m.wave({ r = 4, y = 2 }, 12),
      ["front-wheel"] = function(frame) return { r = 7.5 * frame } end,
      ["back-wheel"] = function(frame) return { r = 7.5 * frame } end,
    },
  },
  powers = {
    -- Two eyes look over the side, and a tentacle shakes its favourite toy.
    object.power {
      name = "Rattle", level = 0, strength = 34, volume = 30, sound = "WOODEN CLACK RATTLE", strike = 14, length = 48,
      mood = "sly",
      play = {
        quilt = { m.sway(2, 13, { sy = 1.8 }, 5), { { 12 }, { 15, x = 6, sy = 0.6 }, { 40 } } },
        rattle = { m.pop(10, 45), m.at { x = -4 }, m.sway(14, 40, { r = 12 }, 9) }, toy = m.sway(13, 42, { r = 26 }, 4),
        peek = { { 4, show = true, y = 26, ease = "snap" }, { 11, y = -8, ease = "back" }, { 41 }, { 46, y = 26, show = false } },
        hood = { { 5 }, { 11, r = -76 }, { 42 } }, cot = m.sway(12, 44, { r = 6 }, 12),
      },
    },
    -- Baby is awake, and has eight arms.
    object.power {
      name = "Little monster", level = 45, strength = 71, volume = 71, sound = "GIRL SCREAM", strike = 18, length = 62,
      mood = "gape",
      play = {
        cot = { m.shake(2, 16, 3), m.sway(18, 54, { r = 8 }, 12) },
        hood = { { 14 }, { 18, r = -80 }, { 54 } },
        quilt = { m.throw(16, 56, { height = 160, r = 720 }), m.at { z = -1 } },
        baby = { m.pop(16, 57), m.at { s = 1.15 } }, wail = m.sway(18, 54, { sy = 1.3, sx = 0.9 }, 5),
        tentacle = m.copies(4, function(n)
          local side, lean = n % 2 * 2 - 1, n > 2 and 76 or 38
          return { m.pop(16 + n, 56), m.at { x = 36 * side, r = lean * side, morph = 0.5 },
                   m.sway(17, 56, { morph = 0.5, r = 12 }, 9, n / 3) }
        end),
        drop = { copies = { m.spray { from = 20, to = 44, count = 7, x = -20, y = -144, angle = -60, spread = 12,
                                      speed = 9, gravity = 1, aim = true },
                            m.spray { from = 20, to = 44, count = 7, x = 32, y = -144, angle = 60, spread = 12, speed = 9,
                                      gravity = 1, aim = true } } },
      },
    },
  },
}
