-- The sheet of tin that does the theatre's storms.

local cue = require "town.buildings.theatre.cue"
local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 95,
  name = "Thunder sheet",
  powers = {
    -- Its beater winds up and sets it rippling.
    object.power {
      name = "Rumble", level = 0, strength = 29, volume = 29, sound = "LAMP CLANK", strike = 14, length = 48,
      mood = "dizzy",
      play = {
        beater = { { 10, r = -110 }, { 14, r = 28, ease = "in" }, { 22, r = -40, ease = "out" },
                   { 44, r = 0, ease = "elastic" } },
        sheet = { { { 13 }, { 15, morph = 2 }, { 18, morph = 1 }, { 21, morph = 2 }, { 24, morph = 1 }, { 27, morph = 2 },
                    { 31, morph = 1 }, { 38, morph = 0 } },
                  m.wobble(14, 46, { skew = -26 }, 10) },
        ring = m.ripple { from = 14, y = 130, count = 4, size = 1.9 },
        bolt = m.spray { from = 14, count = 6, y = 140, spread = 180, speed = 11, life = 11, size = 1.3 },
      },
    },
    -- It rolls itself up and lets out real weather.
    object.power {
      name = "Stolen thunder", level = 32, strength = 60, volume = 60, sound = "THUNDER STRIKE", strike = 22, length = 62,
      play = {
        sheet = { { 5, morph = 1 }, { 12, sy = 0.1, morph = 0 }, { 52 }, { 61, rest = true, ease = "bounce" } },
        beater = m.wobble(8, 56, { r = 60 }, 12),
        storm = { cue.enter(9, 56, { s = 0.2 }), m.squash(22, 0.2), m.sway(26, 52, { x = 24 }, 24) },
        growl = cue.beat(20, 48, { sy = 1.6 }, 14),
        strike = { m.blink(22, 31, 3), m.blink(37, 46, 3), { { 33 }, { 34, sx = -1 }, { 62 } } },
        drop = { m.spray { from = 16, to = 46, count = 22, y = 160, angle = 180, spread = 36, speed = 11, life = 12,
                           floor = 290 }, m.at { r = 180, z = -1 } },
      },
    },
  },
}
