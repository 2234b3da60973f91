-- A swan on wheels, left over from a ballet.

local cue = require "town.buildings.theatre.cue"
local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 106,
  name = "Ballet swan",
  body = { -66, -152, 134, 152 },
  move = {
    type = "slide", strength = 13, sound = "WHEEL SQUEAK RUMBLE 3", length = 20,
    play = { bird = m.wave({ r = 7 }, 20), neck = m.wave({ r = 10 }, 20, 0.25), wing = m.wave({ r = 16 }, 10),
             waves = m.wave({ skew = 14 }, 10) },
  },
  powers = {
    -- It rises on one toe, twirls, and dies at length.
    object.power {
      name = "Swan song", level = 24, strength = 55, volume = 33, sound = "MAGIC HARP TWINKLE", strike = 12, length = 66, mood = "dizzy",
      play = {
        pointe = cue.enter(10, 60, { sy = 0.2 }), tutu = m.pop(9, 60), wing = m.sway(10, 38, { r = -40, s = 1.2 }, 8),
        bird = { { 8, sy = 0.85 }, { 14, y = -66, sy = 1, ease = "back" }, { 19, sx = -1 }, { 24, sx = 1 }, { 27, sx = -1 },
                 { 32, sx = 1 }, { 37, r = 16 },
                 { 45, y = -50, r = -170, ease = "bounce" }, { 54 }, { 62, rest = true } },
        neck = { { 37, r = 20 }, { 46, r = 100 }, { 54 } }, bill = cue.beat(12, 38, { r = -36 }, 6),
        feather = m.spray { from = 42, count = 9, y = -70, spread = 90, speed = 8, gravity = 0.5, spin = 12, life = 22 },
      },
    },
    -- It turns into a sea serpent, with three necks that all peck.
    object.power {
      name = "Pecking order", level = 60, strength = 83, volume = 68, sound = "BIG BIRD", strike = 18, length = 62,
      play = {
        bird = { m.shake(4, 16, 3), m.squash(18) }, scales = { m.blink(10, 16, 2), m.show(17, 53) }, wing = m.hide(17, 53),
        neck = { { 6, r = 14 }, { 15, s = 0.1, show = false }, { 53 }, { 54, show = true },
                 { 60, s = 1, r = 0, ease = "back" } },
        neckLeft = { cue.enter(17, 55, { s = 0.1 }), cue.beat(22, 50, { r = -40, s = 1.2 }, 9) },
        neckTop = { cue.enter(19, 54, { s = 0.1 }), cue.beat(26, 50, { r = -30 }, 8) },
        neckRight = { cue.enter(21, 53, { s = 0.1 }), cue.beat(28, 48, { r = 34 }, 10) },
        feather = m.spray { from = 17, count = 12, y = -60, spread = 110, speed = 12, gravity = 0.5, spin = 16, life = 22 },
      },
    },
  },
}
