-- A crate marked LIVE, with air holes.

local m = require "lib.motion"
local object = require "lib.object"
local p = require "town.buildings.ship.poses"

return object.define {
  id = 129,
  name = "Mystery crate",
  powers = {
    -- Two knocks, and something looks out to see who is there.
    object.power {
      name = "Knock knock", level = 5, strength = 36, volume = 32, sound = "WOODEN CREAKY OPEN", strike = 16, length = 54,
      mood = "sly",
      play = {
        all = m.hop(2, 12, 10, 2), lid = { { 11 }, { 17, y = -30 }, { 42 }, { 45, y = 0, ease = "in" } },
        peep = { m.show(12, 44), { { 11, sy = 0.1 }, { 17, sy = 1 }, { 42 }, { 45, sy = 0.1, ease = "in" } } },
        pupils = { { 23 }, { 27, x = -14 }, { 31 }, { 35, x = 14 }, { 39, x = 0, s = 1.3 } },
        fingers = m.sway(22, 42, { y = 2 }, 4),
        puff = m.spray { from = 45, count = 2, y = -100, spread = 180, speed = 12, life = 7, size = 0.7 },
      },
    },
    -- It puts its arms through the sides and drums on its chest.
    object.power {
      name = "This way out", level = 30, strength = 58, volume = 57, sound = "SANDBAG HIT", strike = 14, length = 56,
      play = {
        box = m.squash(14), arms = { p.pair, p.emerge(14, 47, { sx = 0.3 }) },
        arm = { p.drift(17, 22, 42, { r = 50, x = 16, y = 4, z = 1 }), m.sway(22, 44, { r = 16 }, 6) },
        all = m.hop(22, 46, 16, 4), lid = m.hop(14, 46, 22, 4),
        splinter = m.spray { from = 14, count = 8, y = -70, spread = 120, speed = 11, gravity = 1, spin = 24 },
      },
    },
    -- All of it stands up, with the lid for a hat.
    object.power {
      name = "Special cargo", level = 70, strength = 92, volume = 83, sound = "BARK", strike = 18, length = 64,
      play = {
        box = { m.shake(2, 17, 4), m.squash(18) }, lid = { p.hold(18, 52, { y = -92, r = -10 }), m.sway(20, 52, { r = 8 }, 8) },
        all = p.hold(18, 52, { y = -22, s = 1.15 }, { sy = 0.8 }),
        beast = { p.emerge(18, 52, { sy = 0.1 }), m.sway(20, 52, { skew = 8 }, 8) },
        roar = m.sway(18, 52, { sy = 1.25 }, 6), arms = { p.pair, p.emerge(18, 52, { sx = 0.3 }) },
        arm = { p.hold(20, 46, { r = -64 }), m.sway(22, 48, { r = 16 }, 8) },
        splinter = m.spray { from = 19, count = 10, y = -120, spread = 100, speed = 12, gravity = 1, spin = 24, life = 18 },
      },
    },
  },
}
