-- The chef's copper, hung where it can swing with the ship.

local m = require "lib.motion"
local object = require "lib.object"
local p = require "town.buildings.ship.poses"

return object.define {
  id = 135,
  name = "Pot rack",
  move = { type = "swing", strength = 13, sound = "METAL RATTLE 1", length = 10,
           play = { ladle = m.wave({ r = 14 }, 10), frypan = m.wave({ r = 8 }, 10, 0.3), saucepan = m.wave({ r = 14 }, 10, 0.6) } },
  powers = {
    -- The ladle beats the frying pan like a dinner gong, and two fried eggs leap out of it at the diners.
    object.power {
      name = "Grub's up", level = 0, strength = 34, volume = 34, sound = "LAMP CLANK", strike = 13, length = 50, mood = "laugh",
      play = {
        ladle = { { 10, r = 100 }, { 13, r = -22, ease = "in" }, { 30, r = 0, ease = "elastic" } },
        clang = m.pop(12, 21), frypan = m.wobble(13, 44, { r = -12, sx = 1.2 }, 4),
        saucepan = { { 13 }, { 20, r = -100, ease = "out" }, { 40, r = 0, ease = "bounce" } },
        egg = m.copies(2, function(number)
          return { m.pop(11, 46),
                   { { 11, y = 106, s = 0.5 }, { 13, x = number * 150 - 225, y = 64, s = 0.8, ease = "out" }, { 20, y = 52, ease = "out" },
                     { 34, y = 90 }, { 46, y = 250, sy = 1.3, ease = "in" }, { 50 } } }
        end),
      },
    },
    -- They climb down as a kitchen knight, with a colander for a breastplate.
    object.power {
      name = "Sir Saucepan", level = 45, strength = 66, volume = 62, sound = "CLANKY METAL RATTLE", strike = 16, length = 62,
      play = {
        ribs = { p.emerge(16, 50, { sy = 0.1 }), m.at { y = 30 }, m.sway(18, 52, { skew = 12 }, 10) },
        crest = m.pop(17, 53), moustache = m.pop(18, 52), strings = p.emerge(16, 50, { sy = 0.1 }),
        greaves = p.pair, greave = m.sway(18, 52, { r = -24 }, 6),
        frypan = { p.hold(16, 50, { y = 30 }, { y = -10 }), m.sway(18, 52, { r = 5 }, 10) },
        ladle = { p.hold(16, 50, { x = 8, y = 124, r = 120, s = 1.3 }, { r = 20 }), m.sway(20, 50, { r = 44 }, 10) },
        saucepan = { p.hold(16, 50, { x = -10, y = 124, r = -70, s = 1.3 }, { r = -20 }), m.sway(20, 50, { r = 18 }, 10) },
        star = m.spray { from = 22, to = 44, count = 6, x = -110, y = 190, spread = 120, speed = 5, size = 0.8 },
      },
    },
  },
}
