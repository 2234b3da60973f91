-- A plaster cherub on a wire, waiting for the last act.

local cue = require "town.buildings.theatre.cue"
local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 97,
  name = "Flying cherub",
  move = {
    type = "swing", strength = 11, sound = "BIRD FLAP", length = 12,
    play = { feathers = m.wave({ r = 30 }, 6), legs = m.wave({ r = 20 }, 12) },
  },
  powers = {
    -- He takes aim at a heart, and breaks it.
    object.power {
      name = "Heartbreaker", level = 8, strength = 38, volume = 23, sound = "TWANG", strike = 18, length = 52, mood = "sly",
      play = {
        cherub = { { 6, r = -20 }, { 14 }, { 17, r = 14, x = 10 }, { 44, rest = true, ease = "elastic" } },
        feathers = m.sway(2, 48, { r = 28 }, 5),
        bow = { { 6 }, { 14, sx = 1.3, sy = 0.8 }, { 25, rest = true, ease = "elastic" } },
        arrow = { { 6 }, { 14, x = 18 }, { 17, x = -130, y = 0, s = 1.8, ease = "linear" }, { 21 }, { 22, show = false },
                  { 44, x = 0, y = 0, s = 0.1 }, { 45, show = true }, { 50, s = 1 } },
        heart = { m.at { y = -70 }, m.pop(2, 46), cue.beat(4, 16, { s = 1.2 }, 6), { { 28 }, { 40, y = 124, ease = "bounce" }, { 52 } } },
        whole = m.hide(22, 52),
        halfLeft = { { 21 }, { 25, r = -35, x = -10, ease = "back" }, { 40, r = -70 }, { 50 } },
        halfRight = { { 21 }, { 25, r = 35, x = 10, ease = "back" }, { 40, r = 70 }, { 50 } },
        sparkle = m.spray { from = 22, x = -200, y = 140, spread = 180, life = 10 },
      },
    },
    -- He spins on his wire and comes round as the other sort.
    object.power {
      name = "Little devil", level = 56, strength = 92, volume = 100, sound = "EVIL MUSIC", strike = 18, length = 62,
      play = {
        cherub = { { { 6, sx = -1 }, { 9, sx = 1 }, { 12, sx = -1 }, { 15, sx = 1 }, { 21, s = 1.5, y = 30, ease = "back" },
                     { 48 }, { 53, sx = -1, s = 1, y = 0 }, { 58, sx = 1 } },
                   cue.beat(24, 48, { x = -30, r = -16 }, 8) },
        imp = m.show(14, 51), feathers = m.hide(14, 51),
        arrow = m.hide(14, 51), impLegs = m.show(14, 51),
        leather = { m.pop(14, 53), m.wave({ r = 18 }, 6) }, tail = { m.pop(14, 53), m.wave({ r = 20 }, 9) },
        fork = { m.pop(15, 52), cue.beat(24, 48, { x = -26 }, 8) }, bow = m.hide(14, 51),
        halo = { { 13 }, { 18, x = -22, y = -6, r = -30, ease = "back" }, { 48 }, { 54, rest = true } }, legs = m.sway(16, 50, { r = 26 }, 4),
        wire = cue.hold(16, 48, { sy = 1.15 }),
        flame = m.spray { from = 16, to = 42, count = 14, y = 250, spread = 85, speed = 8, gravity = -0.6, size = 1.5 },
      },
    },
  },
}
