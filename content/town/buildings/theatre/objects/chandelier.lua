-- The chandelier over the stalls.

local cue = require "town.buildings.theatre.cue"
local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 76,
  name = "Chandelier",
  move = {
    type = "swing", strength = 15, sound = "GLASS RATTLE", length = 12,
    play = { prisms = m.wave({ skew = 22 }, 6), branches = m.wave({ r = 3 }, 12) },
  },
  powers = {
    -- It twirls like a skirt and flings its crystals.
    object.power {
      name = "Pirouette", level = 20, strength = 55, volume = 47, sound = "GLASS CLINK", strike = 15, length = 52,
      mood = "laugh",
      play = {
        all = { { 8 }, { 15, r = 4, ease = "out" }, { 21, r = -3 }, { 27, r = 2 }, { 33, r = -1 }, { 40, rest = true } },
        tutu = { cue.enter(9, 42, { sx = 0.3, sy = 0.5 }), cue.beat(15, 39, { sx = 0.85 }, 3) }, pointe = m.pop(10, 42),
        whirl = { m.show(12, 40), m.wave({ skew = 6 }, 3) },
        branches = { { 10, sx = 0.7 }, { 15, sx = -0.9, sy = 0.85 }, { 18, sx = 1.12, sy = 0.8 }, { 21, sx = -1.12 },
                     { 26, sx = 1.12 }, { 31, sx = -1.05, sy = 1 }, { 38, sx = 1, r = 0 } },
        lamp = cue.hold(15, 38, { y = -8, sy = 1.06 }, { sy = 0.9 }), prisms = m.hide(13, 44),
        dart = m.spray { from = 12, to = 30, count = 14, y = 160, angle = 180, spread = 95, speed = 11, gravity = 0.7,
                         life = 18, aim = true },
        sparkle = m.orbit { from = 17, to = 46, count = 5, y = 140, rx = 120, period = 12 },
      },
    },
    -- It lets itself down on its chain as a brass spider.
    object.power {
      name = "Drop in", level = 65, strength = 92, volume = 67, sound = "BUG SCUTTLE", strike = 20, length = 66,
      play = {
        lamp = { m.shake(4, 14), { { 14, y = -14 }, { 21, y = 130, s = 1.2, ease = "back" }, { 48 },
                                   { 60, rest = true } } },
        thread = { { 14, sy = 0.8 }, { 21, sy = 3, ease = "back" }, { 48 }, { 60, rest = true } },
        branches = cue.hold(17, 54, { s = 0.45, y = -26 }), fangs = { m.pop(18, 54), cue.beat(22, 48, { sx = 0.5 }, 4) },
        legsLeft = { cue.enter(15, 58, { s = 0.3 }), m.sway(20, 54, { r = 16 }, 6) },
        legsRight = { cue.enter(15, 58, { s = 0.3 }), m.sway(20, 54, { r = 16 }, 6, 0.25) },
      },
      rays = false,
    },
  },
}
