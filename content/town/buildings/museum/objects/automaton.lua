-- A clockwork butler with a kettle for a head.

local m = require "lib.motion"
local object = require "lib.object"

--- Three arms fanned out from one shoulder, up, out and a little down, each flailing on its own beat,
--- so that the arms spread beside the butler and leave his body and head clear.
local function fanned(side)
  return m.copies(3, function(n)
    return { m.pop(6 + n, 52), m.at { r = (35 * n - 85) * side, sx = 0.9 * side, sy = 0.9, x = 22 * side, y = -6 },
             m.sway(10, 52, { r = 22 }, 5, n / 3) }
  end)
end

return object.define {
  id = 26,
  name = "Clockwork butler",
  move = { type = "slide", strength = 14, sound = "WHEEL SQUEAK RUMBLE 1", length = 12,
           play = { wheel = m.spin(1, 13, 0.5, "linear"), key = m.wave({ sy = 0.2 }, 6), body = m.wave({ r = 5 }, 12),
                    cup = m.hop(1, 13, 8, 2) } },
  powers = {
    -- He comes to the boil and pours from his own head, missing the cup.
    object.power {
      name = "Tea is served", level = 10, strength = 43, volume = 40, sound = "STEAM HISS PUFF", strike = 14, length = 52,
      mood = "gape",
      play = {
        key = m.sway(2, 14, { sy = 0 }, 4),
        head = { m.shake(4, 10), { { 9, s = 1.3 }, { 14, r = -36, y = -14, ease = "back" }, { 40 } } },
        lid = { m.hop(13, 41, 40, 2), m.spin(13, 41, 2) }, arm = m.sway(16, 44, { r = 30 }, 9), cup = m.hop(18, 42, 22, 3),
        stream = { { 11, show = true, s = 0.2, ease = "snap" }, { 14, s = 1, ease = "out" }, { 33 },
                   { 37, s = 0.1, show = false, ease = "in" } },
        tea = m.spray { from = 15, to = 33, count = 7, x = -74, y = -6, spread = 40, speed = 5, gravity = 0.9, life = 7, size = 1.2 },
        puff = m.spray { from = 13, to = 32, x = -20, y = -170, spread = 30, speed = 5, size = 0.9 },
      },
    },
    -- He dusts and serves tea for a hundred guests at once.
    object.power {
      name = "Overwound", level = 55, strength = 90, volume = 100, sound = "CARTOON SPIN", strike = 14, length = 60,
      mood = "laugh",
      play = {
        key = m.sway(2, 50, { sy = 0, sx = 1.3 }, 3),
        body = { { 12, sy = 0.75, sx = 1.15 }, { 15, rest = true, ease = "back" } },
        all = m.sway(16, 54, { x = 60, r = 10 }, 19), wheel = m.spin(14, 54, 6),
        duster = fanned(-1), tray = fanned(1),
        head = { { { 13 }, { 17, y = -22, ease = "back" }, { 48 }, { 54, y = 0, ease = "bounce" } }, m.spin(14, 52, -3) },
        cup = { m.hop(14, 54, 110), m.spin(14, 54, 4) },
      },
    },
  },
}
