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
        splash = m.spray { from = 14, count = 6, y = -90, spread = 80, speed = 10, gravity = 1.2, aim = true },
      },
    },
    -- A royal frog surfaces and wants his kiss.
    object.power {
      name = "Give us a kiss", level = 44, strength = 62, volume = 49, sound = "MERMAID SPLASH", strike = 16, length = 62,
      mood = "gape",
      play = {
        pot = { m.sway(2, 16, { r = 8 }, 5), m.squash(16) }, ladle = cue.hold(16, 50, { r = 60, x = 34 }),
        frog = { cue.enter(15, 56, { sx = 0.6, sy = 0.1 }), m.at { s = 1.25 }, { { 36 }, { 39, sx = -1 }, { 62 } } },
        croak = cue.beat(18, 28, { s = 1.4 }, 5),
        tongue = { { 27, show = true, sx = 0.1, ease = "snap" }, { 30, sx = 1, ease = "out" }, { 33 }, { 36, sx = 0.1 },
                   { 41 }, { 44, sx = 0.8, ease = "out" }, { 46 },
                   { 49, sx = 0.1, show = false } },
        splash = m.spray { from = 16, count = 12, y = -90, spread = 80, speed = 14, gravity = 1.3, life = 20, aim = true,
                           floor = -8 },
      },
    },
  },
}
