-- A spiked ball on a chain.

local m = require "lib.motion"
local object = require "lib.object"

local DROPS = { 8, 20, 32 }

local chain, ball = {}, {}
for _, frame in ipairs(DROPS) do
  table.move({ { frame, sy = 0.4 }, { frame + 4, sy = 2.15, ease = "in" }, { frame + 6 } }, 1, 3, #chain + 1, chain)
  table.move({ { frame, y = -62 }, { frame + 4, y = 118, ease = "in" }, { frame + 6 } }, 1, 3, #ball + 1, ball)
end

return object.define {
  id = 19,
  name = "Ball and chain",
  move = { type = "swing", strength = 17, sound = "METAL RATTLE 3", length = 10, play = { spikes = m.wave({ s = 1.2, r = 10 }, 10) } },
  powers = {
    -- Down to the floor and up again, three times.
    object.power {
      name = "Ups and downs", level = 20, strength = 55, volume = 53, sound = "SANDBAG HIT", strike = 12, length = 50,
      play = {
        chain = chain, ball = ball, spikes = m.spin(2, 48, 3),
        shard = m.copies(#DROPS, function(n)
          return m.spray { from = DROPS[n] + 4, count = 5, y = 280, spread = 70, speed = 9, gravity = 1.4, life = 11, spin = 20 }
        end),
      },
    },
    -- It takes a deep breath, and is a puffer fish.
    object.power {
      name = "Puffer fish", level = 80, strength = 92, volume = 67, sound = "SQUEAKY STRETCH", strike = 16, length = 58,
      play = {
        ball = { { 5, s = 1.2 }, { 8, s = 1.05 }, { 12, s = 1.4 }, { 15, s = 0.9 }, { 17, s = 0.5 }, { 48 },
                 { 55, s = 1, ease = "back" } },
        fish = { m.pop(15, 53), { { 15 }, { 22, s = 1.3, y = 24, ease = "back" }, { 38 }, { 50, s = 0.6, y = -10 } }, m.shake(38, 52, 9),
                 m.sway(20, 38, { r = 8 }, 9) },
        fin = m.wave({ sx = 0.6 }, 4), fishTail = m.wave({ r = 16 }, 6),
        bubble = m.spray { from = 26, to = 44, count = 10, x = -60, y = 186, angle = -70, spread = 25, speed = 7, life = 12 },
      },
    },
  },
}
