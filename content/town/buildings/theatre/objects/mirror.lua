-- The star's mirror, ringed with bulbs.

local cue = require "town.buildings.theatre.cue"
local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 91,
  name = "Make-up mirror",
  powers = {
    -- It cracks at the sight of you, and lets out a black cat for each year of bad luck.
    object.power {
      name = "Seven years", level = 18, strength = 48, volume = 45, sound = "GLASS CRACK", strike = 17, length = 60,
      mood = "gape",
      play = {
        bulbsOut = { m.blink(3, 16, 2), m.show(17, 52) },
        frame = { cue.hold(17, 22, { sx = 1.15, sy = 0.92 }, { sx = 0.88, sy = 1.08 }), m.shake(17, 25) },
        cracks = { m.show(16, 22), { { 16, s = 0.3 }, { 19, s = 1, ease = "out" } } }, dark = m.show(23, 52),
        perch = { m.pop(15, 34), m.hop(15, 19, 10) },
        shard = m.spray { from = 22, count = 12, x = -18, y = -46, spread = 150, speed = 10, gravity = 1, spin = 25, life = 22,
                          size = 1.4, floor = 68 },
        blackCat = m.copies(7, function(number)
          local from, side = 19 + 3 * number, number % 2 == 1 and -1 or 1
          return { m.at { y = -80, sx = -side }, m.pop(from, from + 19),
                   m.throw(from, from + 19, { x = side * (130 + 12 * number), y = 134, height = 90, r = 40 * side }) }
        end),
      },
    },
    -- The last face made up in it climbs out.
    object.power {
      name = "Understudy", level = 58, strength = 80, volume = 66, sound = "SHORT GHOST REACH", strike = 20, length = 60,
      play = {
        bulbsOut = m.blink(2, 54, 3), dark = m.show(9, 54), frame = m.sway(8, 20, { sx = 1.1, sy = 0.93 }, 5),
        face = cue.hold(10, 50, { s = 0.5 }),
        double = { { { 10, show = true, s = 0.1, y = -30, ease = "snap" }, { 15, s = 0.55, y = -40 },
                     { 21, s = 0.76, y = -50, ease = "back" }, { 46 },
                     { 54, s = 0.1, y = -30, show = false, ease = "in" } }, m.sway(24, 48, { r = 12 }, 20) },
        clawLeft = m.sway(20, 50, { r = 24 }, 8), clawRight = m.sway(20, 50, { r = 24 }, 8, 0.3),
        howl = m.sway(20, 48, { sy = 1.3 }, 6),
      },
    },
  },
}
