-- The pump that keeps the diver in breath.

local m = require "lib.motion"
local object = require "lib.object"
local p = require "town.buildings.ship.poses"

return object.define {
  id = 139,
  name = "Air pump",
  powers = {
    -- It runs out of breath, and coughs up what was blocking it.
    object.power {
      name = "Wheeze", level = 5, strength = 34, volume = 32, sound = "LAMP SNEEZE", strike = 20, length = 50, mood = "fierce",
      play = {
        crank = { { 17, r = 200, ease = "out" }, { 20 }, { 40, r = 1080, ease = "out" }, { 50 } }, pump = m.squash(20, 0.14),
        bellows = { { 17, sy = 2, sx = 1.25 }, { 20, sy = 0.4, sx = 1.1, ease = "in" }, { 30 },
                    { 40, rest = true, ease = "back" } },
        gauge = { { 17, y = -38, s = 1.3 }, { 20, y = 23, s = 1, ease = "in" }, { 30 }, { 40, y = 0, ease = "back" } },
        needle = p.drift(2, 17, 20, { r = 140 }), hose = p.hold(19, 38, { r = -100, s = 1.4 }), face = m.squash(20, 0.14),
        shrimp = { m.at { x = 84, y = -62 }, m.throw(20, 44, { x = 70, y = 44, height = 140, r = 720 }) },
        puff = m.spray { from = 19, count = 6, x = 62, y = -48, angle = 70, spread = 40, size = 1, life = 10 },
      },
    },
    -- It ties its hose into a dog, which bites.
    object.power {
      name = "Party trick", level = 25, strength = 55, volume = 51, sound = "BARK", strike = 22, length = 58, mood = "laugh",
      play = {
        crank = m.spin(2, 24, 3), bellows = m.sway(2, 22, { sy = 1.5 }, 6), gauge = m.sway(2, 22, { y = -19 }, 6),
        balloon = { m.show(5, 52),
                    { { 4, s = 0.1 }, { 9, s = 0.4 }, { 12 }, { 15, s = 0.7 }, { 18 }, { 22, s = 1.1, ease = "back" }, { 46 },
                      { 53, s = 0.1 } } },
        dog = { m.at { z = 1 }, m.hop(22, 46, 14, 3), m.sway(22, 46, { r = -16 }, 8) },
      },
    },
    -- It goes into reverse, ties on a bib and drinks the diver through his own hose.
    object.power {
      name = "Last straw", level = 55, strength = 82, volume = 75, sound = "CORK POP", strike = 50, length = 70,
      play = {
        crank = m.spin(1, 8, -1), pump = { { { 6, sx = 1.15, sy = 0.85 } }, m.hide(7, 62), m.wobble(62, 70, { sy = 0.8 }) },
        hose = m.hide(7, 62), face = { p.drift(5, 8, 58, { x = 4, y = -4 }),
                                       { { 8 }, { 50, x = -32, y = -26 }, { 58 }, { 63, rest = true } } },
        glutton = { m.show(7, 62), m.at { s = 0.66 }, m.wobble(50, 60, { sy = 0.86 }),
                    p.gulps(function(share) return { s = 1 + 0.52 * share } end, { 58 }, { 63, s = 1, ease = "in" }) },
        cheeks = m.sway(8, 50, { s = 1.16 }, 10), dials = p.hold(50, 56, { s = 1.3, y = -10 }),
        bubble = m.spray { from = 50, to = 58, count = 8, x = -16, y = -124, angle = -20, spread = 60, speed = 8, life = 11,
                           size = 1.4 },
      },
    },
  },
}
