-- The bill that announces tonight's soprano.

local cue = require "town.buildings.theatre.cue"
local m = require "lib.motion"
local object = require "lib.object"

local BOTH_SIDES = { copies = { m.at {}, m.at { sx = -1 } } }
-- When and where each tomato lands, and from which side.
local HITS = {
  { frame = 12, x = -36, y = -120, side = 1, size = 1 },
  { frame = 19, x = 38, y = -110, side = -1, size = 1 },
  { frame = 30, x = 0, y = -88, side = 1, size = 1.3 },
}

return object.define {
  id = 73,
  name = "Poster",
  powers = {
    -- She ducks behind the foot of her bill as two tomatoes fly. She comes up in time for the third.
    object.power {
      name = "Bad review", level = 5, strength = 34, volume = 20, sound = "PLOP WOBBLE", strike = 12, length = 50, mood = "sly",
      play = {
        all = { m.wobble(12, 18, { r = 4 }), m.wobble(30, 42, { r = 8 }) },
        diva = { { 7 }, { 10, y = 30, sy = 0.9, ease = "out" }, { 21 }, { 25, y = 0, sy = 1.1, ease = "back" }, { 30, sy = 1 } },
        face = { { 33, z = 1, ease = "snap" }, { 48, z = 0 } },
        tomato = m.copies(3, function(number)
          local hit = HITS[number]
          return { m.at { x = hit.x - 120 * hit.side, y = hit.y + 60 },
                   m.throw(hit.frame - 7, hit.frame, { x = 120 * hit.side, y = -60, height = 40, r = 300 }), m.at { s = 1.3 } }
        end),
        splat = m.copies(3, function(number)
          local hit = HITS[number]
          return { m.pop(hit.frame, 48), m.at { x = hit.x, y = hit.y, s = hit.size }, { { hit.frame }, { 48, y = 12 } } }
        end),
      },
    },
    -- She comes right out of the paper for her top note, and the glassware gives way at once.
    object.power {
      name = "Top C", level = 30, strength = 56, volume = 56, sound = "GIRL SCREAM", strike = 17, length = 56,
      mood = "gape",
      play = {
        diva = { { { 14, sx = 1.35, sy = 1.1 }, { 50 } }, m.hide(17, 49) },
        soprano = { cue.enter(16, 52, { s = 0.4 }), m.sway(19, 46, { r = 5 }, 14) },
        bigHead = m.shake(18, 46, 1.5), wail = m.sway(20, 46, { sy = 1.15 }, 4), reach = BOTH_SIDES,
        plait = { BOTH_SIDES, m.wave({ y = 4 }, 4) }, goblet = m.hide(17, 56),
        shard = { { copies = { m.at { x = -106 }, m.at { x = 106 } } }, m.spray { from = 18, count = 7, y = -84, spread = 120, gravity = 1, spin = 25 } },
        note = m.spray { from = 18, to = 36, y = -30, angle = 180, spread = 80, speed = 11, size = 1.3 },
      },
    },
  },
}
