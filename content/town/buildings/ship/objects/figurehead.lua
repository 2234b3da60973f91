-- A wooden mermaid, taken off the bow for a coat of paint.

local m = require "lib.motion"
local object = require "lib.object"
local p = require "town.buildings.ship.poses"

return object.define {
  id = 131,
  name = "Figurehead",
  powers = {
    -- She sings, and it is not what the sailors were promised.
    object.power {
      name = "Siren song", level = 0, strength = 33, volume = 33, sound = "MAGIC HARP TWINKLE", strike = 14, length = 52,
      mood = "gape",
      play = {
        torso = { p.hold(14, 42, { r = 14 }, { r = -16 }), m.sway(16, 42, { r = 5 }, 14) },
        head = p.hold(14, 42, { s = 1.35, r = -14 }),
        arm = p.hold(14, 42, { r = -50 }), hair = { p.hold(14, 42, { r = 50, s = 1.15 }), m.sway(14, 44, { r = 10 }, 5) },
        tail = m.sway(8, 46, { r = 14 }, 14),
        note = m.spray { from = 6, to = 36, count = 7, x = 74, y = -164, angle = 65, spread = 35, speed = 9, spin = 3, life = 16,
                         size = 1.5 },
      },
    },
    -- One slap of her tail, and the sea puts up three hands and waves them. She waves back.
    object.power {
      name = "Make waves", level = 25, strength = 55, volume = 49, sound = "MERMAID SPLASH", strike = 16, length = 54,
      mood = "laugh",
      play = {
        tail = { { 13, r = 34, s = 1.2 }, { 16, r = -20, s = 0.95, ease = "in" }, { 34, rest = true, ease = "elastic" } },
        torso = p.hold(16, 44, { r = -8 }, { r = 12 }),
        arm = { p.hold(14, 46, { r = -50, s = 1.3, x = 12 }), m.sway(16, 48, { r = 26 }, 8) },
        -- Three hands of sea round her, kept between the wall behind her and the crate beside her.
        wave = m.copies(3, function(number)
          local place = ({ { x = 56, s = 0.9 }, { x = -48, s = 0.5 }, { x = 95, s = 0.42 } })[number]
          return { p.emerge(9 + 2 * number, 42 + 2 * number, { sy = 0.05 }), m.at(place), m.wave({ sy = 1.08 }, 16, number / 3) }
        end),
        hand = m.sway(17, 52, { r = 24 }, 9),
        drop = m.spray { from = 17, to = 38, count = 12, x = 56, y = -180, spread = 60, speed = 8, gravity = 1, aim = true,
                         life = 13 },
      },
    },
    -- Her curls are eels, and she has a trident and a temper.
    object.power {
      name = "Bad hair day", level = 85, strength = 98, volume = 83, sound = "EVIL MUSIC", strike = 18, length = 68,
      play = {
        torso = { p.hold(18, 56, { s = 1.15, x = 10 }, { sy = 0.8, r = -10 }), m.sway(20, 56, { r = 7 }, 18) },
        head = m.spin(3, 17, 1), hair = m.hide(17, 60),
        eels = m.copies(7, function(number) return { p.emerge(12 + (number + 1) // 2, 55, { s = 0.2 }), m.at { r = number * 36 - 144, s = 0.9 } } end),
        eel = m.sway(18, 58, { skew = 16, sy = 1.12 }, 7), conch = m.hide(16, 60), trident = m.pop(16, 60),
        arm = { p.hold(18, 54, { r = 50, x = 14, y = -10 }), m.sway(22, 54, { r = 14 }, 11) }, tail = m.sway(16, 58, { r = 22 }, 9),
        bolt = m.spray { from = 22, to = 52, count = 11, x = 100, y = -176, angle = 90, spread = 35, speed = 13, life = 11,
                         aim = true, size = 1.4 },
      },
    },
  },
}
