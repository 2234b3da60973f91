-- A counterweight, hanging in the fly loft.

local cue = require "town.buildings.theatre.cue"
local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 94,
  name = "Sandbag",
  move = { type = "swing", strength = 14, sound = "ROPE CREAK", length = 20,
           play = { bag = m.wave({ skew = 8, sy = 1.05 }, 20) } },
  powers = {
    -- It springs a leak, which builds a castle.
    object.power {
      name = "Seaside", level = 15, strength = 45, volume = 27, sound = "STEAM HISS PUFF", strike = 12, length = 56, mood = "sad",
      play = {
        bag = { { 9, sx = 1.25, sy = 0.9 }, { 12 }, { 34, sx = 0.5, sy = 1 }, { 44 },
                { 55, rest = true, ease = "elastic" } },
        stream = { cue.enter(12, 36, { sy = 0.1 }), m.wave({ y = 5 }, 3) },
        castle = { { 15, show = true, sy = 0.05, sx = 0.4, ease = "snap" }, { 32, sy = 1, sx = 1 }, { 44 },
                   { 50, sy = 0.05, sx = 1.4, show = false } },
        puff = m.spray { from = 45, count = 5, y = 290, spread = 90, speed = 7, life = 10 },
      },
    },
    -- Tired of being a punchbag, it puts on the gloves.
    object.power {
      name = "Knockout", level = 40, strength = 62, volume = 51, sound = "SANDBAG HIT", strike = 20, length = 62,
      play = {
        rope = cue.hold(8, 52, { sy = 1.4 }), trunks = m.pop(7, 56),
        bag = { cue.hold(8, 52, { y = 40 }), { { 16, r = -18 }, { 20, r = 24, ease = "in" }, { 26, r = 14 },
                                               { 30, r = -24, ease = "in" }, { 38, r = -22 },
                                               { 42, r = 34, ease = "in" }, { 54, r = 0, ease = "back" } } },
        gloveLeft = { m.pop(8, 56), { { 16, s = 0.7, r = 40 }, { 20, s = 1.5, r = -20, ease = "in" },
                                      { 28, s = 0.8, r = 40 }, { 38 }, { 42, s = 1.6, r = -10, ease = "in" },
                                      { 52, s = 1 } } },
        gloveRight = { m.pop(8, 56), { { 16, s = 0.8, r = -50 }, { 26 }, { 30, s = 1.5, r = 20, ease = "in" },
                                       { 38, s = 0.8, r = -50 }, { 50 } } },
        star = { copies = { m.spray { from = 20, count = 4, x = -190, y = 170, spread = 180, life = 9 },
                            m.spray { from = 30, count = 4, x = 190, y = 170, spread = 180, life = 9 },
                            m.spray { from = 42, count = 7, x = -200, y = 120, spread = 180, life = 12, size = 1.4 } } },
      },
    },
  },
}
