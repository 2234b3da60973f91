-- A wooden stork that hangs over the cots, with a delivery.

local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 55,
  name = "Stork mobile",
  move = {
    type = "swing", strength = 11, sound = "BIRD FLAP", length = 8,
    play = {
      wing = m.wave({ sy = 0.5, r = 14 }, 8), legs = m.wave({ r = 10 }, 8), bundle = m.wave({ r = 10 }, 8, 0.3),
    },
  },
  powers = {
    -- The bundle kicks, and lets down a spider in a nappy.
    object.power {
      name = "It's a spider!", level = 20, strength = 55, volume = 39, sound = "WHISTLE DIP", strike = 15, length = 56,
      mood = "laugh",
      play = {
        -- The bundle tips forward under the stork and the spider is all the way down at the strike, hanging
        -- beside the pram rather than over it, and bobs on its thread after.
        bundle = { m.sway(2, 10, { r = 16, sx = 1.2 }, 4),
                   { { 8 }, { 11, morph = 1, r = -70, ease = "back" }, { 48 }, { 52, morph = 0, r = 0 } } },
        thread = { { 10, show = true, sy = 0.05, x = 70, y = -32 }, { 15, sy = 1, ease = "out" }, { 19, sy = 0.86 },
                   { 23, sy = 1 }, { 43 }, { 50, sy = 0.05, show = false } },
        spider = { { { 10, show = true, x = 70, y = -118, s = 0.5 }, { 15, y = -9, s = 1.1, ease = "out" }, { 19, y = -20 },
                     { 23, y = -9 }, { 43 }, { 50, y = -118, s = 0.4, show = false } }, m.sway(22, 44, { r = 10 }, 10) },
        ["spider-legs"] = m.sway(15, 48, { sy = 0.6 }, 4), wing = m.sway(14, 44, { sy = 0.5 }, 5),
      },
    },
    -- It moults into a bird that calls at the other end of life.
    object.power {
      name = "Vulture", level = 60, strength = 80, volume = 72, sound = "BIG BIRD", strike = 18, length = 60,
      play = {
        bird = { { 13, sx = 0.8, sy = 0.85 }, { 19, rest = true, s = 1.3, y = 38, ease = "back" }, { 26, r = 14 },
                 { 31, r = -30, x = -30, y = 70, ease = "in" }, { 40, r = 6, x = 0, y = 38 }, { 48 },
                 { 56, rest = true } },
        dark = m.pop(15, 54), vulture = m.pop(16, 54), ruff = m.pop(15, 54), wing = m.hide(17, 51),
        ["big-wing"] = { m.pop(15, 54), m.sway(17, 52, { r = 26, sy = 0.7 }, 7) },
        ["far-wing"] = { m.pop(15, 54), m.sway(17, 52, { r = -16, sy = 0.7 }, 7), m.at { x = 14, r = 24 } },
        gape = { { 17 }, { 20, r = -40 }, { 29 }, { 31, r = 0 }, { 35, r = -40 }, { 48 } },
        legs = { { 20 }, { 28, r = 90 }, { 44 } },
        bundle = { { 14 }, { 22, x = 90, y = 110, r = -30, ease = "bounce" }, { 48 }, { 58, rest = true } },
        puff = m.spray { from = 12, count = 7, y = 80, spread = 180, size = 0.8, speed = 15, life = 5 },
      },
    },
  },
}
