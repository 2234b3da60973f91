-- A ball gown on a tailor's dummy.

local cue = require "town.buildings.theatre.cue"
local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 87,
  name = "Ball gown",
  move = {
    type = "slide", strength = 13, sound = "FABRIC FLAP", length = 18,
    play = { skirt = m.wave({ skew = 16 }, 18), lady = m.wave({ r = 6 }, 18, 0.25), tape = m.wave({ r = 20 }, 9) },
  },
  powers = {
    -- Up go the skirts: there are legs under them, or the bones of legs.
    object.power {
      name = "High kicks", level = 22, strength = 55, volume = 41, sound = "XYLOPHONE", strike = 13, length = 58,
      mood = "laugh",
      play = {
        skirt = { cue.hold(12, 48, { sy = 0.4, sx = 1.2 }, { sy = 1.1 }), m.sway(14, 48, { r = 16 }, 18) },
        petticoat = { m.pop(8, 52), m.sway(14, 48, { r = 14 }, 18) }, post = m.hide(8, 52), lady = m.hop(12, 48, 16, 4),
        legLeft = { m.show(8, 52), { { 9 }, { 13, r = 125 }, { 19, r = 0 }, { 30 }, { 34, r = 125 }, { 39, r = 0 } } },
        legRight = { m.show(8, 52), { { 21 }, { 25, r = -125 }, { 30, r = 0 }, { 39 }, { 43, r = -125 }, { 48, r = 0 } } },
      },
    },
    -- With a pincushion for a head and shears for arms, she comes to take you in.
    object.power {
      name = "Alterations", level = 60, strength = 94, volume = 100, sound = "SWORD CUT", strike = 19, length = 62,
      play = {
        lady = { cue.hold(19, 48, { y = -12, s = 1.1 }, { y = 10, sy = 0.88 }), m.sway(22, 50, { x = 12 }, 26) },
        pincushion = { m.pop(8, 56), m.sway(20, 52, { r = 16 }, 13) }, skirt = m.sway(20, 52, { skew = 18 }, 13),
        shearsLeft = { m.pop(17, 54), cue.beat(19, 51, { r = -18 }, 4) },
        shearsLeft2 = { m.pop(17, 54), cue.beat(19, 51, { r = 14 }, 4) },
        shearsRight = { m.pop(17, 54), cue.beat(21, 51, { r = 18 }, 4) },
        shearsRight2 = { m.pop(17, 54), cue.beat(21, 51, { r = -14 }, 4) },
        scrap = m.spray { from = 20, to = 42, count = 14, y = -170, angle = 40, spread = 60, speed = 8, gravity = 0.9, life = 18,
                          spin = 20 },
      },
    },
  },
}
