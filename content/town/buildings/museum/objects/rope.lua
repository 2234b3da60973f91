-- The rope that keeps the queue in its place.

local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 3,
  name = "Velvet rope",
  move = {
    type = "slide", strength = 11, sound = "METAL RATTLE 1", length = 12,
    play = { near = m.hop(1, 6, 10), far = m.hop(7, 12, 10), sign = m.wave({ r = 14 }, 12), cord = m.wave({ sy = 1.15 }, 6) },
  },
  powers = {
    -- The notice gets down off the rope on legs of its own, and the posts turn the rope for it to skip.
    object.power {
      name = "Skipping", level = 10, strength = 41, volume = 25, sound = "WHISTLE HOP", strike = 10, length = 50, mood = "laugh",
      play = {
        cord = function(frame)
          if frame < 2 or frame > 50 then return end
          if frame <= 6 then return { morph = (frame - 2) / 4, z = -1 } end
          if frame >= 46 then return { morph = 1 - (frame - 46) / 4, z = -1 } end
          local turn = (frame - 6) / 8
          return { morph = 1.5 - 0.5 * math.cos(turn * 2 * math.pi), z = (turn % 1 > 0.05 and turn % 1 < 0.6) and 1 or -1 }
        end,
        sign = { m.hop(6, 46, 54, 5), m.spin(22, 30) }, legs = m.show(3, 48),
        swish = { m.show(8, 12), m.show(16, 20), m.show(24, 28), m.show(32, 36), m.show(40, 44) },
        near = m.sway(2, 48, { r = 6 }, 8), far = m.sway(2, 48, { r = -6 }, 8),
      },
    },
    -- Velvet and brass pull themselves together as a doorman, who takes his title literally.
    object.power {
      name = "Bouncer", level = 60, strength = 78, volume = 57,
      sound = "PLUCK BOING", strike = 14, length = 62,
      play = {
        -- The posts step aside to flank the bouncer, as at a door, and the rope stretches taut between
        -- them in front of him: the velvet rope has hired its own doorman.
        near = { { 10, x = -50, r = -10, ease = "in" }, { 14, r = 0, ease = "back" }, { 54 }, { 60, rest = true, ease = "back" } },
        far = { { 10, x = 50, r = 10, ease = "in" }, { 14, r = 0, ease = "back" }, { 54 }, { 60, rest = true, ease = "back" } },
        cord = { { 10, sx = 1.9, sy = 0.9, z = 1, ease = "in" }, { 14, sx = 2.2, sy = 0.8, ease = "back" }, { 54 },
                 { 60, rest = true, ease = "back" } },
        sign = { { { 10 }, { 14, y = 4, z = 1 }, { 54 }, { 60, rest = true } }, m.sway(20, 50, { r = 10 }, 15) },
        bouncer = { m.pop(11, 57), m.hop(20, 50, 56, 3), m.sway(15, 55, { sx = 1.14, sy = 0.86 }, 10, 0.75) },
        thumbArm = m.sway(14, 54, { r = 24 }, 6), signArm = m.sway(14, 54, { r = 14 }, 10),
        bouncerHead = m.sway(14, 54, { r = 12 }, 7),
        puff = m.copies(3, function(n)
          return m.spray { from = 20 + 10 * n, count = 2, y = -8, spread = 180, speed = 9, life = 8 }
        end),
      },
    },
  },
}
