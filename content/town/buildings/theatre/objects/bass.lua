-- The double bass in the band room.

local cue = require "town.buildings.theatre.cue"
local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 98,
  name = "Double bass",
  powers = {
    -- A glove draws the strings like a bow and lets go.
    object.power {
      name = "Highly strung", level = 0, strength = 32, volume = 32, sound = "PLUCK BOING", strike = 18, length = 48,
      mood = "squint",
      play = {
        finger = { m.pop(2, 25), { { 6, x = -12 }, { 18, x = 76 }, { 25, x = 100, y = -20, r = 30 }, { 48 } } },
        strings = { { 6 }, { 18, morph = 1 }, { 19, morph = 2, ease = "snap" }, { 21, morph = 1 }, { 23, morph = 2 },
                    { 25, morph = 1 }, { 27, morph = 2 }, { 29, morph = 1 }, { 34, morph = 0 } },
        fiddle = { { { 6 }, { 18, skew = 12, sy = 0.92 }, { 20, skew = 0, sy = 1 } }, m.wobble(19, 46, { skew = -18 }, 7) },
        neck = { { { 6 }, { 18, r = 50 }, { 20, r = 0 } }, m.wobble(19, 46, { r = -44 }, 5) },
        note = m.spray { from = 14, to = 22, count = 5, x = -20, y = -100, angle = -70, spread = 30, speed = 10, size = 1.8,
                         spin = 6 },
      },
    },
    -- It opens like a coffin on a former player, who fiddles on his ribs.
    object.power {
      name = "Decomposer", level = 28, strength = 56, volume = 44, sound = "STRING MUSIC", strike = 20, length = 66,
      mood = "laugh",
      play = {
        lid = { { 3 }, { 5, sx = 0.9 }, { 7, sx = 1 }, { 9, sx = 0.85 }, { 11, sx = 1 }, { 19, sx = -0.7 }, { 55 },
                { 60, sx = 1, ease = "in" } },
        inside = m.show(3, 60), fiddle = m.wobble(60, 66, { sx = 1.08 }, 4),
        face = { { 10 }, { 17, y = -90, s = 0.9 }, { 55 }, { 62, rest = true } },
        player = { cue.enter(15, 58, { s = 0.6 }), cue.hold(20, 48, { x = 54, y = 20, s = 1.2 }),
                   m.sway(22, 52, { r = 9 }, 16) },
        bowArm = m.sway(20, 54, { x = 16, r = 10 }, 5), skull = m.sway(20, 54, { r = 18 }, 10),
        note = m.spray { from = 15, to = 46, x = 60, y = -110, angle = 50, spread = 30, speed = 7 },
      },
    },
  },
}
