-- A prop cauldron. Somebody has been using it.

local cue = require "town.buildings.theatre.cue"
local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 103,
  name = "Witches' cauldron",
  body = { -60, -94, 120, 94 },
  move = {
    type = "slide", strength = 10, sound = "BUBBLES", length = 12,
    play = { pot = m.wave({ r = 5 }, 12), brew = m.wave({ skew = 30, sy = 1.3 }, 12), footLeft = m.wave({ x = 7 }, 6),
             footRight = m.wave({ x = -7 }, 6),
             bubble = m.spray { from = 1, to = 4, count = 3, y = -90, speed = 6, life = 8 } },
  },
  powers = {
    -- The ladle stirs, and the soup looks back.
    object.power {
      name = "Eyeball soup", level = 20, strength = 54, volume = 32, sound = "BUBBLES", strike = 14, length = 56, mood = "sly",
      play = {
        ladle = m.sway(2, 46, { x = 18, r = 22 }, 8),
        brew = { cue.hold(14, 42, { sy = 2.4, sx = 1.2 }), m.sway(14, 46, { skew = 16 }, 6) }, pot = m.squash(14, 0.12),
        eyeball = { m.spray { from = 13, to = 32, count = 9, y = -100, spread = 60, speed = 6, life = 22, size = 1.4,
                              spin = 8 }, m.wave({ x = 6 }, 12) },
        splash = m.spray { from = 15, count = 6, y = -90, spread = 80, speed = 10, gravity = 1.2, aim = true },
      },
    },
    -- It is the witch's bath night. She shrieks, and throws the soap.
    object.power {
      name = "Do you mind!", level = 44, strength = 62, volume = 49, sound = "GIRL SCREAM", strike = 18, length = 62,
      mood = "gape",
      play = {
        pot = { m.sway(2, 16, { r = 8 }, 5), m.squash(18) }, ladle = cue.hold(14, 52, { s = 0.1, y = 20 }),
        witch = { cue.enter(12, 58, { sx = 0.6, sy = 0.1 }), cue.hold(18, 48, { s = 1.15 }) },
        witchHead = { cue.hold(18, 48, { s = 1.15 }), m.sway(18, 50, { r = 10 }, 5) }, shriek = cue.beat(18, 50, { sy = 1.6 }, 8),
        brush = cue.beat(22, 52, { r = 56 }, 10), brew = m.sway(14, 54, { skew = 20, sy = 1.3 }, 6),
        bath = cue.enter(12, 56, { sy = 0.2 }), duck = m.wave({ r = 10, y = -3 }, 8),
        soap = { m.at { x = -30, y = -110 }, m.throw(26, 46, { x = -220, y = 98, height = 90, r = -720 }) },
        bubble = { m.spray { from = 6, to = 42, count = 12, x = 30, y = -84, angle = 40, spread = 40, speed = 6, life = 18,
                             size = 1.2 }, m.at { z = -1 } },
        splash = { m.spray { from = 12, count = 8, y = -84, spread = 105, speed = 14, gravity = 1.3, life = 20, aim = true,
                             floor = -8 }, m.at { z = -1 } },
      },
    },
  },
}
