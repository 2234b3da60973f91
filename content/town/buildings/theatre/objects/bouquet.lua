-- Roses from an admirer.

local cue = require "town.buildings.theatre.cue"
local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 93,
  name = "First-night roses",
  powers = {
    -- One after another they swoon, shedding petals.
    object.power {
      name = "Loves me not", level = 10, strength = 41, volume = 25, sound = "WHISTLE DIP", strike = 13, length = 52,
      mood = "sad",
      play = {
        flowers = { { 9, sy = 1.25 }, { 14, sy = 1 } },
        roseLeft = { { 11 }, { 19, r = -112, ease = "bounce" }, { 42 }, { 51, rest = true, ease = "elastic" } },
        roseRight = { { 16 }, { 24, r = 112, ease = "bounce" }, { 42 }, { 51, rest = true, ease = "elastic" } },
        roseTop = { { 20 }, { 24, r = 14 }, { 32, r = -160, y = -4, ease = "bounce" }, { 42 },
                    { 51, rest = true, ease = "elastic" } },
        petal = { m.spray { from = 12, to = 28, count = 14, y = -120, spread = 110, speed = 6, gravity = 0.7, life = 23,
                            spin = 14, floor = -6, size = 1.2 },
                  m.wave({ x = 6 }, 10) },
      },
    },
    -- Briars burst from the vase, with teeth in their blooms.
    object.power {
      name = "Thorny issue", level = 50, strength = 68, volume = 41, sound = "SQUISHY TENTACLE", strike = 17, length = 58,
      play = {
        vase = { m.shake(4, 16), m.squash(17) },
        flowers = { { 13, s = 0.1, y = 10 }, { 50 }, { 57, rest = true, ease = "back" } },
        briarLeft = { cue.enter(16, 52, { s = 0.1, r = 60 }), cue.beat(22, 48, { r = -34, s = 1.15 }, 12) },
        briarRight = { cue.enter(18, 53, { s = 0.1, r = -60 }), cue.beat(27, 49, { r = -46 }, 11) },
        petal = m.spray { from = 17, count = 9, y = -80, speed = 13, gravity = 0.9, life = 20, spin = 20 },
      },
    },
  },
}
