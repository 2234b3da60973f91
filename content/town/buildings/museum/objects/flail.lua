-- A spiked ball on a chain.

local m = require "lib.motion"
local object = require "lib.object"

-- The first drop comes down on the nut, the second where it was.
local DROPS, FALLS = { 8, 24 }, { 64, 110 }

-- The first blow bounces: the ball meets the nut a frame before the strike and is already coming back up
-- off it at the strike, with the clang between them.
local chain = { { 8, sy = 0.4 }, { 11, sy = 1 + FALLS[1] / 102, ease = "in" }, { 13, sy = 1.3, ease = "out" },
                { 15, sy = 1.45 }, { 17 },
                { 24, sy = 0.4 }, { 28, sy = 1 + FALLS[2] / 102, ease = "in" }, { 30 } }
local ball = { { 8, y = -62 }, { 11, y = FALLS[1], ease = "in" }, { 13, y = 30, ease = "out" }, { 15, y = 46 }, { 17 },
               { 24, y = -62 }, { 28, y = FALLS[2], ease = "in" }, { 30 } }

return object.define {
  id = 19,
  name = "Ball and chain",
  move = { type = "swing", strength = 17, sound = "METAL RATTLE 3", length = 10,
           play = { spikes = m.wave({ s = 1.2, r = 10 }, 10) } },
  powers = {
    -- It comes down on a nut, which proves the harder: the spikes bend, the ball sees stars, and the nut
    -- hops clear of a second try and sticks its tongue out.
    object.power {
      name = "Tough nut", level = 20, strength = 55, volume = 53,
      sound = "SANDBAG HIT", strike = 12, length = 58,
      play = {
        chain = chain, ball = ball,
        -- The first blow is swung in from the side, high over the battering ram beside it, so that it lands
        -- still slanting, on the nut.
        swing = { { 2 }, { 7, r = 32, ease = "out" }, { 12, r = -8, ease = "in" }, { 17, r = 0, ease = "back" }, { 58 } },
        clang = { m.show(11, 16), { { 11, s = 0.5 }, { 12, s = 1, ease = "out" }, { 16, s = 1.2 } } },
        thud = { m.show(11, 17), { { 11, s = 0.6 }, { 12, s = 1, ease = "out" }, { 17, s = 1.25 } } },
        spikes = { { 10 }, { 12, sy = 0.55, sx = 1.2, ease = "out" }, { 46 }, { 52, rest = true, ease = "back" } },
        nut = { m.pop(2, 56), m.hop(14, 20, 30), m.hop(24, 30, 70), m.hop(42, 54, 16, 2),
                { { 2, x = 36 }, { 14 }, { 20, x = 0 }, { 24 }, { 30, x = 80 }, { 56 } } },
        shard = m.spray { from = DROPS[2] + 3, count = 6, y = 280, spread = 70, speed = 9, gravity = 1.4, life = 11, spin = 20 },
        -- The ball is seeing stars the moment it lands, and the nut has not a scratch.
        star = m.orbit { from = 11, to = 44, y = 110, rx = 56, count = 4 }, face = { { 11, mood = "dizzy" } },
      },
    },
    -- It was only curled up. The hedgehog wakes in a temper and lets fly with every spine.
    object.power {
      name = "Prickly", level = 80, strength = 92, volume = 67,
      sound = "TWANG", strike = 24, length = 62,
      play = {
        ball = { { { 5, sx = 1.2, sy = 0.85 }, { 9, sx = 0.85, sy = 1.2 }, { 13, s = 0.5 }, { 54 },
                   { 60, rest = true, ease = "back" } },
                 m.hide(13, 54) },
        hedgehog = { m.pop(10, 58), { { 14 }, { 22, s = 1.3 }, { 25, s = 1.1, ease = "out" }, { 58 } },
                     m.wobble(24, 56, { r = 20 }, 14) },
        quills = { { 14 }, { 20, s = 1.2 }, { 23, s = 0.45, ease = "out" }, { 40 }, { 46, s = 1, ease = "back" } },
        leftPaw = m.sway(12, 54, { r = 30 }, 5), rightPaw = m.sway(12, 54, { r = 30 }, 5),
        feet = m.sway(12, 54, { skew = 30 }, 5),
        snarl = m.wave({ sy = 1.25 }, 4),
        quill = m.spray { from = 20, count = 20, y = 166, spread = 180, speed = 17, life = 14, size = 1.3, aim = true },
      },
    },
  },
}
