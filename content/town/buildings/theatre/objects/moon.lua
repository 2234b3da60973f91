-- The moon on its wire, to which the actor has been speaking for hours. He stands 130 left of it and 160 below.

local cue = require "town.buildings.theatre.cue"
local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 81,
  name = "Painted moon",
  powers = {
    -- It yawns at the speech, sags on its wire and snores its cap off.
    object.power {
      name = "Bored stiff", level = 0, strength = 31, volume = 27, sound = "DARK GHOST BREATH", strike = 16, length = 54,
      mood = "gape",
      play = {
        moon = { { { 10, r = -12 }, { 18, r = 62, y = 44, ease = "back" }, { 44 } }, m.sway(18, 44, { s = 1.1 }, 13) },
        wire = { { 10 }, { 18, sy = 5.4, ease = "back" }, { 44 } }, nightcap = cue.beat(18, 44, { y = -44, r = -20 }, 13),
        snore = m.spray { from = 16, to = 34, count = 4, x = -10, y = -50, angle = -45, spread = 14, speed = 6, life = 19,
                          size = 1.2 },
      },
    },
    -- A cow from the farmyard scene is flown in too low.
    object.power {
      name = "Low cow", level = 25, strength = 55, volume = 47, sound = "FOGHORN BLAST", strike = 18, length = 56,
      mood = "dizzy",
      play = {
        cow = { m.pop(3, 48), { { 1, x = -230, y = 60, r = -50, s = 1.25 }, { 3 },
                                { 13, x = -80, y = -210, r = -10, ease = "out" },
                                { 18, x = 0, y = -120, r = 20, ease = "in" },
                                { 30, x = 110, y = -220, r = 260, ease = "out" },
                                { 44, x = 210, y = 120, r = 540, ease = "in" }, { 56 } } },
        moon = { { { 17 }, { 19, y = 40, sy = 0.7, sx = 1.2 }, { 40, rest = true, ease = "elastic" } },
                 m.wobble(19, 54, { r = 30 }, 12) },
        wire = { { 17 }, { 19, sy = 4 }, { 40, rest = true, ease = "elastic" } },
        star = m.orbit { from = 20, to = 52, count = 4, y = -130, rx = 60 },
      },
    },
    -- It waxes full, comes down, swallows the actor and spits out his costume.
    object.power {
      name = "Total eclipse", level = 55, strength = 88, volume = 73, sound = "DINO BITE", strike = 25, length = 70,
      rays = false,
      play = {
        crescent = { m.shake(2, 10), m.hide(13, 61) }, full = cue.enter(9, 66, { s = 0.4 }),
        face = { { 8 }, { 14, x = -30, y = -76, s = 0.8 }, { 59 }, { 66, rest = true } },
        moon = { { { 12 }, { 19, x = 20, y = -70, r = -14 }, { 25, x = -130, y = 120, r = 0, ease = "in" }, { 28 },
                   { 36, x = -50, y = -20 },
                   { 45, sx = 1.15, sy = 0.85 }, { 48, x = -20, y = -50, sx = 0.9, sy = 1.1, ease = "out" },
                   { 62, rest = true } },
                 m.sway(29, 45, { sx = 1.08, sy = 0.92 }, 6) },
        jaws = { { 1, sy = 0.2 }, { 14 }, { 20, sy = 1.1 }, { 25 }, { 27, sy = 0.12 }, { 31, sy = 0.35 }, { 34, sy = 0.12 },
                 { 38, sy = 0.35 },
                 { 45, sy = 0.12 }, { 47, sy = 0.9 }, { 58, sy = 0.2 } },
        star = m.spray { from = 26, x = -130, y = 60, spread = 100, speed = 14 },
      },
    },
  },
}
