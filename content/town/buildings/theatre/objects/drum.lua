-- A copper kettledrum on castors.

local cue = require "town.buildings.theatre.cue"
local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 99,
  name = "Kettledrum",
  body = { -62, -116, 124, 116 },
  move = {
    type = "slide", strength = 13, sound = "CLANKY METAL RATTLE", length = 8,
    play = { stickLeft = cue.beat(1, 9, { r = -50 }, 8), stickRight = m.wave({ r = 24 }, 8, 0.25),
             kettle = m.wave({ sy = 1.04 }, 4) },
  },
  powers = {
    -- A long roll, and a cymbal drops on it from the flies.
    object.power {
      name = "Drum roll", level = 12, strength = 43, volume = 43, sound = "BONGO", strike = 8, length = 56, mood = "laugh",
      play = {
        stickLeft = { cue.beat(6, 30, { r = -60 }, 4), cue.hold(32, 46, { r = -120, x = -30 }) },
        stickRight = { cue.beat(8, 32, { r = 60 }, 4), cue.hold(32, 46, { r = 120, x = 30 }) },
        skin = m.sway(6, 32, { sy = 1.6 }, 2, 0.25),
        kettle = { { 32 }, { 34, sy = 0.65, sx = 1.25 }, { 50, rest = true, ease = "elastic" } },
        cymbal = { m.pop(3, 53), { { 3, y = -300, r = -14 }, { 10, y = -96, r = 0, ease = "in" }, { 32 },
                                   { 42, x = 60, y = -200, r = 200, ease = "out" },
                                   { 53, x = 130, y = -8, r = 360, ease = "in" }, { 56 } }, m.shake(11, 31, 1.5) },
        streak = m.show(3, 9),
        star = { copies = { m.spray { from = 10, count = 5, y = -100, spread = 90, speed = 9, life = 8 },
                           m.spray { from = 33, y = -100, spread = 100, speed = 11, seed = 1 } } },
      },
    },
    -- It takes its name to heart, and comes to the boil.
    object.power {
      name = "Tea break", level = 54, strength = 75, volume = 71, sound = "STEAM HISS PUFF", strike = 24, length = 64,
      play = {
        spout = m.pop(4, 60), handle = m.pop(6, 60), knob = m.pop(8, 58),
        stickLeft = cue.beat(8, 56, { r = -50 }, 4), stickRight = cue.beat(10, 54, { r = 50 }, 4),
        kettle = { m.shake(12, 50, 2.5), cue.hold(24, 48, { r = -4, s = 1.08 }, { s = 1.25 }) },
        skin = { m.hop(14, 54, 26, 8), m.sway(14, 54, { r = 12 }, 7) },
        steam = { cue.enter(23, 55, { s = 0.1 }), m.at { x = -8, y = -26 }, m.wave({ skew = 8, s = 1.06 }, 6) },
        flame = { copies = { m.spray { from = 8, to = 46, count = 12, x = -16, y = -8, speed = 3, life = 9, size = 1.4 },
                             m.spray { from = 10, to = 46, count = 12, x = 16, y = -8, speed = 3, life = 9, size = 1.4,
                                       seed = 1 } } },
      },
    },
  },
}
