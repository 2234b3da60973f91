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
        crank = { { 17, r = 200, ease = "out" }, { 20 }, { 40, r = 1080, ease = "out" }, { 50 } },
        crank2 = { { 17, r = 200, ease = "out" }, { 20 }, { 40, r = 1080, ease = "out" }, { 50 } }, pump = m.squash(20, 0.14),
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
        crank = m.spin(2, 24, 3), crank2 = m.spin(2, 24, 3), bellows = m.sway(2, 22, { sy = 1.5 }, 6), gauge = m.sway(2, 22, { y = -19 }, 6),
        balloon = { m.show(5, 52),
                    { { 4, s = 0.1 }, { 9, s = 0.4 }, { 12 }, { 15, s = 0.7 }, { 18 }, { 22, s = 1.1, ease = "back" }, { 46 },
                      { 53, s = 0.1 } } },
        dog = { m.at { z = 1 }, m.hop(22, 46, 14, 3), m.sway(22, 46, { r = -16 }, 8) },
      },
    },
    -- It goes into reverse and drinks the diver through his own hose, as through a straw: its bellows swell with
    -- each gulp while the helmet at the other end is lifted off the floor and shrinks.
    object.power {
      name = "Last straw", level = 55, strength = 82, volume = 75, sound = "CORK POP", strike = 50, length = 70,
      play = {
        crank = m.spin(1, 60, -4), crank2 = m.spin(1, 60, -4), pump = { { { 46 }, { 50, sx = 0.92, sy = 1.06, ease = "out" }, { 58 } },
                                            m.wobble(62, 70, { sy = 0.9 }) },
        bellows = { p.gulps(function(share) return { sy = 1 + 1.3 * share, sx = 1 + 0.3 * share } end,
                            { 50, sy = 2.5, sx = 1.36, ease = "back" }, { 58 }, { 64, rest = true, ease = "in" }) },
        gauge = { p.gulps(function(share) return { y = -49 * share } end, { 50, y = -57, ease = "back" }, { 58 },
                          { 64, rest = true, ease = "in" }) },
        needle = p.drift(4, 46, 56, { r = 150 }),
        hose = m.hide(5, 61), helmet = m.hide(5, 61), straw = m.show(5, 61),
        diver = { m.show(5, 57), p.gulps(function(share) return { s = 1 - 0.12 * share, y = -8 * share } end,
                                         { 50, sx = 0.88, sy = 1.06, y = -20, ease = "back" }, { 52 },
                                         { 57, s = 0.1, y = -10, ease = "in" }) },
        lump = m.copies(#p.GULPS + 1, function(number)
          local swallowed = p.GULPS[number] or 56
          local size = number <= #p.GULPS and 0.7 or 1.2
          return { m.show(math.max(swallowed - 11, 6), swallowed),
                   { { 1, x = 6, y = 10, s = 0.4 * size }, { swallowed - 11 }, { swallowed - 9, x = 6, y = -12, s = size, ease = "linear" },
                     { swallowed - 7, x = -6, y = -40, ease = "linear" }, { swallowed - 5, x = -20, y = -26, ease = "linear" },
                     { swallowed - 3, x = -22, y = 12, ease = "linear" }, { swallowed - 1, x = -24, y = 52, ease = "linear" },
                     { swallowed, x = -40, y = 82, s = 0.5 * size, ease = "linear" } } }
        end),
        puff = m.spray { from = 57, to = 62, count = 6, x = 56, y = -30, angle = 60, spread = 40, speed = 5, life = 10, size = 1.2 },
      },
    },
  },
}
