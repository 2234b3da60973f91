-- A chart of an island, with the usual cross.

local m = require "lib.motion"
local object = require "lib.object"
local p = require "town.buildings.ship.poses"

return object.define {
  id = 126,
  name = "Treasure chart",
  powers = {
    -- Somebody digs his way out at the cross.
    object.power {
      name = "Dig here", level = 10, strength = 41, volume = 37, sound = "COINS BOUNCE", strike = 18, length = 54, mood = "laugh",
      play = {
        cross = { m.spin(2, 12, 1), p.drift(2, 8, 9, { s = 1.4 }), m.hide(11, 48) },
        face = p.drift(4, 10, 44, { x = -24 }),
        digger = { p.emerge(12, 44, { s = 0.1 }), m.at { s = 1.15 }, m.sway(12, 44, { r = -20 }, 11) },
        coin = m.spray { from = 14, to = 36, count = 14, x = 48, y = -36, angle = 50, spread = 50, speed = 10, gravity = 1.3,
                         life = 17 },
      },
    },
    -- It folds itself into a paper pirate, and puts to sea.
    object.power {
      name = "Paper pirate", level = 45, strength = 66, volume = 48, sound = "PAGE FLICK", strike = 16, length = 64,
      play = {
        sheet = { { 5, sx = 0.5 }, { 9, sy = 0.5, r = 45 }, { 13, s = 0.3, r = 90, show = false }, { 56, show = true },
                  { 63, rest = true, ease = "back" } },
        boat = { m.pop(12, 58), m.at { s = 0.8 }, { { 14 }, { 26, x = -90, y = 40 }, { 42, x = 90, y = 30 }, { 54, x = 0, y = 0 } },
                 m.sway(16, 54, { r = 12 }, 12) },
        face = { { 14, y = -12 }, { 26, x = -84, y = 28 }, { 42, x = 96, y = 18 }, { 54, x = 0, y = -12 } },
        colours = m.sway(14, 56, { sx = 0.8 }, 5), billow = m.sway(14, 56, { x = 9, r = -10 }, 12),
      },
    },
  },
}
