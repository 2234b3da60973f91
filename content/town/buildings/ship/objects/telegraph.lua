-- The brass dial by which the bridge gives orders to the engine room.

local m = require "lib.motion"
local object = require "lib.object"
local p = require "town.buildings.ship.poses"

--- An arm that snaps from one of these angles to the next.
local function signal(...)
  local keys = {}
  for number, angle in ipairs { ... } do
    keys[2 * number - 1], keys[2 * number] = { 12 + 5 * number }, { 15 + 5 * number, r = angle, ease = "back" }
  end
  return keys
end

return object.define {
  id = 122,
  name = "Engine telegraph",
  powers = {
    -- It rings up three speeds that the makers left off the dial.
    object.power {
      name = "Full astern", level = 5, strength = 36, volume = 36, sound = "BELL RING", strike = 10, length = 50, mood = "gape",
      play = {
        lever = { { 7, r = 50 }, { 10, r = -51, ease = "in" }, { 15 }, { 18, r = 0, ease = "back" }, { 23 },
                  { 26, r = 51, ease = "back" }, { 42 } },
        -- The fan a little smaller than drawn, to keep clear of the barometer beside it.
        eek = { p.emerge(10, 42, { s = 0.3 }), m.at { s = 0.88 } }, panic = { p.emerge(18, 42, { s = 0.3, r = -50 }), m.at { s = 0.88 } },
        flee = { p.emerge(26, 42, { s = 0.3, r = -50 }), m.at { s = 0.88 }, m.sway(28, 42, { s = 1.12 }, 5) },
        dial = { m.wobble(10, 17, { r = 10 }, 4), m.wobble(18, 25, { r = 10 }, 4), m.wobble(26, 42, { r = 12 }, 4) },
        column = m.sway(26, 42, { sx = 1.1 }, 4),
      },
    },
    -- It turns into a frantic sailor, who signals for help with both arms.
    object.power {
      name = "Mayday", level = 45, strength = 65, volume = 57, sound = "WHISTLE HOP", strike = 14, length = 62, mood = "gape",
      play = {
        all = { p.hold(14, 52, { s = 1.2 }, { sy = 0.8, sx = 1.1 }), m.hop(20, 50, 16, 3), m.sway(20, 50, { x = 30, r = 6 }, 20) },
        sailor = { m.pop(12, 58), m.sway(18, 52, { skew = 10 }, 10) },
        dial = m.sway(16, 52, { r = 14 }, 10), face = p.hold(14, 52, { s = 1.4, y = 2 }),
        lever = m.sway(14, 52, { r = 30 }, 10), cap = { m.pop(13, 56), m.at { x = 30, y = 12, r = 28, s = 0.8 }, m.sway(20, 50, { r = 10 }, 10) },
        arms = p.emerge(14, 51, { s = 0.1 }), port = signal(40, -30, 38, 0, -35, 40),
        starboard = signal(20, -40, -38, 35, -40, -30),
        drop = m.spray { from = 16, to = 42, count = 8, y = -170, spread = 110, speed = 9, gravity = 0.8, aim = true },
      },
    },
  },
}
