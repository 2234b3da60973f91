-- A model on a long wire, high over the fossil hall.

local m = require "lib.motion"
local object = require "lib.object"

local function flapping(side, from, to, period) return m.sway(from, to, { r = 34 * side }, period) end

return object.define {
  id = 5,
  name = "Pterosaur",
  body = { -100, 220, 200, 110 },
  move = {
    type = "swing", strength = 15, sound = "BIRD FLAP", length = 12,
    play = { leftWing = m.wave({ r = 30 }, 12), rightWing = m.wave({ r = -30 }, 12), beak = { { 6, r = 20 } } },
  },
  powers = {
    -- It strains, and lays an egg from a height.
    object.power {
      name = "Egg drop", level = 15, strength = 50, volume = 42, sound = "EGG CRACK", strike = 26, length = 52, mood = "laugh",
      play = {
        bird = { { { 11, sx = 1.12, sy = 0.82 }, { 14, sx = 0.92, sy = 1.1, y = -18 }, { 24, rest = true, ease = "elastic" } },
                 m.shake(4, 12) },
        leftWing = { { { 10, r = -40 }, { 14, r = 0 } }, flapping(1, 14, 46, 8) },
        rightWing = { { { 10, r = 40 }, { 14, r = 0 } }, flapping(-1, 14, 46, 8) },
        head = { { 14 }, { 22, r = 24 }, { 32 }, { 38, r = -20 } }, beak = m.sway(32, 48, { r = 16 }, 4),
        present = { { 13, show = true, s = 1.6 }, { 26, y = 262, r = 160, show = false, ease = "in" } },
        yolk = { m.pop(26, 50), m.at { s = 1.8 } }, fall = { m.show(23, 29), { { 24, sy = 0.4 }, { 26, sy = 1 } } },
        shard = m.spray { from = 27, count = 6, y = 580, gravity = 1, size = 1.5 },
      },
    },
    -- It dives at the visitors, all beak.
    object.power {
      name = "Nosedive", level = 50, strength = 83, volume = 76, sound = "BIG BIRD", strike = 18, length = 56, rays = false,
      play = {
        bird = { { 11, y = -50, s = 0.85 }, { 18, y = 110, s = 1.35, r = 8, ease = "in" }, { 38, y = 95, r = 4 }, { 50, rest = true } },
        head = { { 11, r = -10 }, { 18, r = 52, s = 1.4, ease = "in" }, { 38, r = 48, s = 1.3 }, { 50, rest = true } },
        beak = { { { 14 }, { 18, r = 34, ease = "out" }, { 38, r = 30 }, { 48, rest = true } }, m.sway(19, 38, { r = 8 }, 4) },
        streaks = { m.show(15, 40), { { 11, y = -50, sy = 0.4 }, { 18, y = 110, sy = 1, ease = "in" }, { 38, y = 95 }, { 50, y = 0 } } },
        wire = { { 11, sy = 0.8 }, { 18, sy = 1.45, ease = "in" }, { 38, sy = 1.4 }, { 50, sy = 1 } },
        leftWing = { { { 12 }, { 18, r = 46, ease = "in" }, { 38, r = 40 }, { 48, rest = true } }, m.sway(19, 38, { r = 8 }, 6) },
        rightWing = { { { 12 }, { 18, r = -46, ease = "in" }, { 38, r = -40 }, { 48, rest = true } }, m.sway(19, 38, { r = -8 }, 6) },
      },
    },
  },
}
