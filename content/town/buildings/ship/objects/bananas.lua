-- A hand of bananas, ripening on a cargo hook.

local m = require "lib.motion"
local object = require "lib.object"
local p = require "town.buildings.ship.poses"

return object.define {
  id = 130,
  name = "Bananas",
  move = { type = "swing", strength = 10, sound = "ROPE CREAK", length = 12,
           play = { thumb = m.wave({ r = 12 }, 12), little = m.wave({ r = 12 }, 12), middle = m.wave({ r = 8 }, 12, 0.2) } },
  powers = {
    -- One peels itself, finds that it has nothing on, and screams.
    object.power {
      name = "Peel", level = 15, strength = 45, volume = 45, sound = "GIRL SCREAM", strike = 18, length = 52, mood = "laugh",
      play = {
        hand = p.hold(18, 42, { s = 1.2 }), middle = { m.shake(2, 10), m.hide(11, 45) },
        peel = { m.show(11, 45), { { 10, sx = 0.3 }, { 17, sx = 0.8, y = 6 }, { 41 }, { 46, sx = 0.3, y = 0 } } },
        fruit = { m.show(11, 45), { { 10, sy = 0.6 }, { 17, y = 6 }, { 20, sy = 1.2, sx = 1.3 }, { 41 }, { 46, sy = 0.6, sx = 1, y = 0 } },
                  m.sway(18, 42, { r = 16 }, 5) },
        index = p.hold(18, 42, { r = -6 }), third = p.hold(18, 42, { r = 6 }),
      },
    },
    -- It is a hand, after all: it reaches down on its stalk and snatches a top hat off a head.
    object.power {
      name = "Helping hand", level = 55, strength = 76, volume = 54, sound = "STRETCH SNAP", strike = 16, length = 60,
      play = {
        rope = { { 6, sy = 0.5 }, { 13, sy = 1.8, ease = "in" }, { 24, sy = 1.1 }, { 32, sy = 1.8 }, { 42 }, { 54, sy = 1 } },
        topper = { m.pop(14, 48), { { 14, r = -11 }, { 20 }, { 28, r = 0 } }, m.wobble(18, 30, { r = 10 }),
                   { { 34 }, { 40, y = -14, s = 0.8 } } },
        whoosh = { m.show(14, 21), { { 14, sy = 0.6 }, { 17, sy = 1.2 }, { 21, sy = 0.4 } } },
        hand = { { 6, y = -22, s = 1.1 }, { 13, y = 32, s = 1.2, ease = "in" }, { 24, y = 0 },
                 { 32, y = 32 }, { 42 }, { 54, rest = true } },
        thumb = { { 9, r = 56 }, { 15, r = -14, ease = "in" }, { 42 }, { 50, r = 0 } },
        little = { { 9, r = -56 }, { 15, r = 14, ease = "in" }, { 42 }, { 50, r = 0 } },
        index = { { 9, r = 30 }, { 15, r = -3, ease = "in" }, { 42 }, { 50, r = 0 } },
        third = { { 9, r = -30 }, { 15, r = 3, ease = "in" }, { 42 }, { 50, r = 0 } },
        middle = m.sway(20, 46, { sy = 0.75 }, 17),
      },
    },
  },
}
