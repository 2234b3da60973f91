-- The conjuror's hat, on its table at the side of the stage.

local cue = require "town.buildings.theatre.cue"
local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 80,
  name = "Conjuror's hat",
  body = { -42, -78, 84, 78 },
  move = {
    type = "float", strength = 11, sound = "BIRD FLAP", length = 20,
    play = { wand = m.wave({ r = 24 }, 10), topHat = m.wave({ sy = 1.06 }, 10),
             card = m.spray { from = 1, to = 10, count = 3, y = -76, life = 10, spin = 20 } },
  },
  powers = {
    -- Two taps of the wand, and it is full of doves and cards.
    object.power {
      name = "Hey presto", level = 0, strength = 33, volume = 20, sound = "LITTLE BIRD", strike = 17, length = 50, mood = "laugh",
      play = {
        wand = { cue.hold(4, 40, { x = 56, y = -10 }), cue.beat(5, 17, { r = -95 }, 6) }, topHat = m.squash(17),
        dove = { m.spray { from = 8, to = 20, count = 3, y = -80, angle = 20, spread = 40, speed = 11, life = 21 },
                 m.wave({ sy = 1.25 }, 4) },
        card = m.spray { from = 13, count = 6, y = -76, angle = 20, spread = 65, speed = 13, gravity = 1.1, spin = 20, life = 24 },
      },
    },
    -- The rabbit has been in there for years, and has grown.
    object.power {
      name = "Bad hare day", level = 52, strength = 73, volume = 56, sound = "DINO BITE", strike = 20, length = 60,
      play = {
        topHat = { m.sway(2, 18, { sx = 1.2, sy = 0.9 }, 5), cue.hold(20, 48, { sx = 1.25 }) },
        wand = { { 18 }, { 28, x = 90, y = -110, r = 360, ease = "out" }, { 50, y = -90 }, { 58, x = 0, y = 0 }, { 60 } },
        brute = { cue.enter(19, 54, { sx = 0.3, sy = 0.05 }), m.sway(26, 48, { r = 9 }, 16) },
        gnash = cue.beat(24, 48, { sy = 0.3 }, 6), paws = cue.beat(24, 48, { y = -12 }, 4),
        earLeft = m.wobble(21, 50, { r = 28 }, 8), earRight = m.wobble(21, 50, { r = -28 }, 9),
      },
    },
  },
}
