-- The clown juggles for the children. The gas cylinder blows up his suit until he floats; then he lets go,
-- whizzes round the room and comes down empty.

local m = require "lib.motion"

local JUGGLE = 48

--- A ball's way round: high from the right hand to the left, and low back again.
local function juggled(number)
  return function(frame)
    local turn = ((frame - 1) / (JUGGLE / 2) + number / 3) % 1
    local high = turn < 0.75
    local t = high and turn / 0.75 or (turn - 0.75) / 0.25
    return { show = true, x = (high and 52 or -52) * math.cos(t * math.pi), r = 360 * turn,
             y = -94 + (high and -520 or 90) * t * (1 - t) }
  end
end

return {
  idle = {
    length = JUGGLE,
    play = {
      ball = m.copies(3, juggled),
      ["left-arm"] = m.wave({ r = 14 }, 8), ["right-arm"] = m.wave({ r = 14 }, 8),
      head = m.wave({ r = 5 }, 24), pupils = m.wave({ x = 2.5 }, 8), him = m.wave({ skew = 3 }, JUGGLE),
    },
  },
  death = {
    length = 96,
    play = {
      ball = m.spray { from = 1, count = 3, y = -130, spread = 70, speed = 5, gravity = 1.2, floor = -8, life = 30,
                       size = 1.2 },
      suit = { { 14 }, { 19, morph = 0.35, ease = "back" }, { 24 }, { 29, morph = 0.7, ease = "back" }, { 34 },
               { 39, morph = 1 }, { 48 }, { 68, morph = 0 } },
      head = { { 14 }, { 19, y = -8 }, { 24 }, { 29, y = -17 }, { 34 }, { 39, y = -24 }, { 48 }, { 68, y = 0, s = 0.6 } },
      ["left-arm"] = { { { 14 }, { 39, x = -30, y = -8, r = 40 }, { 48 }, { 68, rest = true } },
                       m.sway(14, 66, { r = 30 }, 4) },
      ["right-arm"] = { { { 14 }, { 39, x = 30, y = -8, r = -40 }, { 48 }, { 68, rest = true } },
                        m.sway(14, 66, { r = 30 }, 4) },
      smile = m.hide(14, 96), cheeks = m.pop(14, 60),
      him = { { 30 }, { 46, y = -36, r = 10, s = 1.15 }, { 52, x = 80, y = -130, r = 80, s = 1, ease = "in" },
              { 57, x = -40, y = -170, r = -100, s = 0.85, ease = "linear" },
              { 61, x = -110, y = -110, r = -220, s = 0.7, ease = "linear" },
              { 65, x = 50, y = -90, r = -330, s = 0.55, ease = "linear" },
              { 69, x = 0, y = -170, r = -400, s = 0.4, show = false, ease = "out" }, { 96 } },
      shoes = m.wobble(46, 62, { r = 8 }),
      confetti = m.spray { from = 69, count = 14, y = -220, spread = 180, speed = 6, gravity = 0.5, spin = 30, life = 20 },
      puff = m.spray { from = 47, to = 56, count = 6, y = -70, angle = 200, spread = 50, speed = 4, life = 10 },
      rag = { { 69, show = true, y = -210, s = 0.6 }, { 74, x = 22, y = -140, r = -16, s = 0.8 },
              { 79, x = -18, y = -66, r = 14, s = 1 }, { 84, x = 0, y = -6, r = 0 } },
      ["lost-hat"] = { { 72, show = true, y = -220 }, { 88, y = -6, r = 350, ease = "bounce" } },
      ["lost-nose"] = { { 69, show = true, y = -210 }, { 90, x = 58, y = 0, ease = "bounce" } },
    },
  },
  rise = { frame = 88, x = 0, y = -70 },
}
