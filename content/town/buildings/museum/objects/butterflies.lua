-- Four butterflies, pinned in a frame.

local m = require "lib.motion"
local object = require "lib.object"

--- Once round a loop and back to its pin, beating its wings.
local function outing(x, y, start)
  return function(frame)
    local t = (frame - start) / 36
    if t <= 0 or t >= 1 then return end
    local out = math.sin(t * math.pi)
    return { x = x * out + 30 * math.sin(t * 4 * math.pi), y = y * out + 24 * math.sin(t * 2 * math.pi), s = 1 + 0.4 * out,
             sx = frame % 4 < 2 and 1 or 0.4, r = 25 * math.sin(t * 4 * math.pi) }
  end
end

local function gathered(x, y) return { { 12, x = x, y = y, r = 360, s = 0.3 }, { 48, r = 0, ease = "snap" },
                                       { 54, rest = true, ease = "back" } } end
local beat = m.wave({ sx = 0.6 }, 4)

return object.define {
  id = 14,
  name = "Butterfly case",
  move = { type = "swing", strength = 8, sound = "PAPER FLAP", length = 8,
           play = { orange = beat, blue = beat, pink = beat, green = beat } },
  powers = {
    -- They shed their pins and take a turn round the room.
    object.power {
      name = "Unpinned", level = 5, strength = 34, volume = 20, sound = "MAGIC HARP TWINKLE", strike = 8, length = 52,
      mood = "laugh",
      play = {
        all = m.wobble(2, 14, { r = 6 }, 4),
        pin = m.spray { from = 7, count = 4, y = 70, spread = 80, gravity = 1.4, spin = 30, life = 18 },
        orange = outing(-90, 30, 7), blue = outing(120, 20, 9), pink = outing(-60, 90, 11), green = outing(90, 80, 13),
      },
    },
    -- The four become one moth, with a glare on its wings.
    object.power {
      name = "Behe-moth", level = 55, strength = 73, volume = 44, sound = "BAT ATTACK", strike = 15, length = 56,
      play = {
        orange = gathered(19, 20), blue = gathered(-19, 20), pink = gathered(19, -18), green = gathered(-19, -18),
        moth = { m.pop(13, 50), { { 14 }, { 22, y = 44, s = 1.3 }, { 40 }, { 48, rest = true } },
                 m.sway(18, 46, { x = 24, r = 8 }, 18) },
        span = m.sway(16, 48, { sx = 0.8 }, 6),
        sparkle = m.spray { from = 16, to = 40, count = 12, y = 130, angle = 180, spread = 70, speed = 6, size = 0.7 },
      },
    },
  },
}
