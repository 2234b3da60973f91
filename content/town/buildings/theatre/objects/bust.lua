-- The marble playwright, who takes criticism badly.

local cue = require "town.buildings.theatre.cue"
local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 75,
  name = "Playwright's bust",
  powers = {
    -- A tomato arrives from nowhere and spins his head.
    object.power {
      name = "First night", level = 0, strength = 29, volume = 17, sound = "PLOP WOBBLE", strike = 13, length = 44, mood = "dizzy",
      play = {
        tomato = { m.at { x = -190, y = -110 }, m.throw(3, 12, { x = 190, y = -46, height = 60, r = 400 }) },
        splat = { m.pop(13, 40), { { 18 }, { 40, y = 26 } } },
        torso = { { { 12 }, { 14, r = 22 }, { 30, rest = true, ease = "elastic" } } }, head = m.spin(13, 24, 1, "out"),
        star = m.orbit { from = 16, to = 40, y = -190, rx = 40 },
      },
    },
    -- His wig gets down and goes for a walk.
    object.power {
      name = "Flip his wig", level = 25, strength = 54, volume = 32, sound = "BUG SCUTTLE", strike = 14, length = 60, mood = "gape",
      play = {
        wig = { m.shake(3, 10), m.hop(20, 44, 9, 8), m.sway(20, 44, { r = 12 }, 4),
                { { 9 }, { 14, y = -56, x = -30, ease = "out" }, { 20, x = -80, y = 106, ease = "in" }, { 32, x = -170 },
                  { 44, x = -70 },
                  { 50, x = -20, y = -50, ease = "out" }, { 54, rest = true, ease = "in" } } },
        wigLegs = { m.show(12, 50), m.sway(12, 50, { skew = 18 }, 4) }, wigEyes = m.pop(6, 56),
        head = cue.hold(16, 48, { r = -18 }), sparkle = { m.at { x = 8, y = -168 }, m.pop(18, 32), m.spin(18, 32, 0.5) },
      },
    },
    -- He grows arms and juggles his own head among the tomatoes.
    object.power {
      name = "Plot twist", level = 70, strength = 85, volume = 61, sound = "CARTOON SPIN", strike = 16, length = 66,
      mood = "laugh",
      play = {
        torso = m.squash(16, 0.25), arms = { cue.enter(9, 62, { sx = 0.3 }), m.sway(16, 56, { r = 14 }, 13) },
        head = { m.spin(16, 56, 3, "linear"), m.hop(16, 29, 100), m.hop(29, 42, 24), m.hop(42, 56, 100),
                 { { 16 }, { 29, x = 70, y = -16, ease = "linear" }, { 42, x = -70, ease = "linear" },
                   { 56, rest = true, ease = "linear" } } },
        tomato = m.orbit { from = 16, to = 58, count = 3, y = -196, rx = 72, ry = 58, period = 22 },
      },
    },
  },
}
