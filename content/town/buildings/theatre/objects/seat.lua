-- Seat thirteen in the front row.

local cue = require "town.buildings.theatre.cue"
local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 77,
  name = "Reserved seat",
  powers = {
    -- Somebody unseen sits down in a top hat, and the spring objects.
    object.power {
      name = "Standing room", level = 0, strength = 33, volume = 28, sound = "PLUCK BOING", strike = 18, length = 52,
      mood = "laugh",
      play = {
        topper = { m.pop(2, 48), { { 1, y = -200 }, { 10, y = -140, ease = "in" }, { 17, y = -134 },
                                   { 27, y = -330, x = 40, r = 200, ease = "out" },
                                   { 40, y = -6, x = 110, r = 360, ease = "in" }, { 52 } } },
        cushion = { { 8 }, { 12, sy = 0.5, sx = 1.15 }, { 17 }, { 28, y = -116, sy = 1, sx = 1, ease = "elastic" }, { 38 },
                    { 45, rest = true, ease = "in" } },
        spring = { { 17, show = true, sy = 0.05, ease = "snap" }, { 28, sy = 1, ease = "elastic" }, { 38 },
                   { 45, sy = 0.05, show = false, ease = "in" } },
        chair = m.wobble(18, 44, { skew = 9 }, 9), face = { { 16 }, { 17, z = 1 }, { 44 }, { 45, z = 0 } },
      },
    },
    -- The back and the cushion are jaws. It has had the last patron, and brings up his hat.
    object.power {
      name = "Take a seat", level = 35, strength = 61, volume = 47, sound = "QUICK BONE CHOMP", strike = 15, length = 62,
      play = {
        chair = { m.squash(15), m.hop(16, 40, 22, 3), m.sway(16, 40, { r = 8 }, 16) },
        back = cue.beat(11, 52, { y = -64, r = -7 }, 10), fangs = m.show(13, 50), rests = cue.hold(14, 48, { sx = 1.3 }),
        gullet = { m.show(11, 51), m.at { sy = 0.2 }, cue.beat(11, 52, { sy = 5 }, 10) },
        topper = { m.at { y = -60 }, m.throw(45, 58, { x = -130, y = 56, height = 80, r = -360 }) },
      },
    },
  },
}
