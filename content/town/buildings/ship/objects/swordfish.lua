-- The one that did not get away, mounted over the captain's table.

local m = require "lib.motion"
local object = require "lib.object"
local p = require "town.buildings.ship.poses"

return object.define {
  id = 114,
  name = "Stuffed swordfish",
  powers = {
    -- It lunges off its board like a fencer and spears somebody's dinner.
    object.power {
      name = "En garde", level = 0, strength = 34, volume = 20, sound = "SWORD CUT", strike = 15, length = 48, mood = "sly",
      play = {
        fish = { { 7, r = -34, x = -14 }, { 12, r = -20, x = -28 }, { 15, r = 18, x = 50, y = 30, ease = "in" }, { 20 },
                 { 28, r = -30, x = 6, y = 10 }, { 38 } },
        guard = m.pop(3, 43), kebab = m.pop(13, 42), mark = m.show(10, 38), tail = m.sway(2, 42, { r = 18 }, 7), sword = m.wobble(16, 40, { r = 9 }, 4),
        star = m.spray { from = 16, count = 4, x = 156, y = 60, spread = 120, speed = 6, size = 0.8 },
      },
    },
    -- It turns out to have been a sawfish, with a motor.
    object.power {
      name = "Sawfish", level = 25, strength = 56, volume = 56, sound = "BUZZ SAW", strike = 14, length = 52,
      play = {
        fish = { p.hold(14, 42, { x = 16, y = 18, r = 8 }, { x = -14, r = -10 }), m.shake(14, 42, 3),
                 m.sway(14, 42, { r = 22 }, 20) },
        tail = { { 4, x = -22 }, { 6, x = 0 }, { 10, x = -30 }, { 13, x = 0 } },
        saw = p.emerge(13, 43, { s = 0.2 }), sword = m.hide(13, 45), cutters = m.sway(13, 44, { x = 5 }, 3),
        puff = m.spray { from = 6, to = 40, count = 8, x = -90, y = -40, angle = -50, spread = 20, speed = 4, size = 0.8 },
      },
    },
    -- It shrugs off its skin and swims round the room in its bones.
    object.power {
      name = "Filleted", level = 65, strength = 82, volume = 63, sound = "QUICK BONE CHOMP", strike = 18, length = 68,
      mood = "laugh",
      play = {
        fish = { { 11, x = -10 }, { 18, x = 110, y = 46, r = 14, s = 1.25, ease = "out" }, { 26, x = 130, y = 70 },
                 { 31, sx = -1, r = 0 }, { 46, x = -130, y = 40 }, { 51, sx = 1 }, { 60, rest = true } },
        skin = { { 4 }, { 9, sy = 1.3 }, { 13, y = -70, r = -40, s = 0.1, show = false, ease = "in" },
                 { 57, rest = true, s = 0.2, ease = "snap" }, { 63, s = 1, ease = "back" } },
        mark = m.show(12, 58), bones = { m.show(9, 62), m.sway(16, 58, { skew = 14 }, 8) }, tail = m.sway(16, 58, { r = 26 }, 8),
        jaw = m.sway(16, 58, { r = 26, y = 4 }, 6),
      },
    },
  },
}
