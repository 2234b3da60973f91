-- The pantomime horse. Nobody is inside either end.

local cue = require "town.buildings.theatre.cue"
local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 89,
  name = "Pantomime horse",
  powers = {
    -- The front end rears and shows its teeth; the back end is late with a kick.
    object.power {
      name = "Neigh-sayer", level = 6, strength = 36, volume = 36, sound = "HORSE NEIGH", strike = 12, length = 50,
      mood = "laugh",
      play = {
        front = cue.hold(12, 26, { r = 24, y = -34, x = -26 }, { sy = 0.88 }),
        head = { cue.hold(12, 28, { r = 22, s = 1.3 }), m.sway(14, 30, { r = 8 }, 4) },
        jaw = cue.hold(12, 28, { r = -40 }), teeth = m.show(12, 32),
        foreFar = m.sway(11, 32, { r = 60 }, 7), foreNear = m.sway(11, 32, { r = 60 }, 7, 0.5),
        rear = cue.hold(34, 39, { r = -22, y = -26, x = 26 }), hindFar = cue.hold(34, 39, { r = -70 }),
        hindNear = cue.hold(34, 39, { r = -90 }),
        tail = m.sway(10, 46, { r = 36 }, 6), star = m.spray { from = 35, count = 4, x = 120, y = -90, angle = 60,
                                                               life = 10 },
      },
    },
    -- The two ends want to go different ways.
    object.power {
      name = "Long run", level = 30, strength = 56, volume = 34, sound = "STRETCH SNAP", strike = 22, length = 54, mood = "dizzy",
      play = {
        front = { { 4 }, { 22, x = -20, r = -6, ease = "linear" }, { 30, x = -26, r = -12 },
                  { 33, x = 10, r = 8, ease = "in" }, { 48, rest = true, ease = "elastic" } },
        rear = { { 4 }, { 22, x = 20, r = 6, ease = "linear" }, { 30, x = 24, r = 12 },
                 { 33, x = -10, r = -8, ease = "in" }, { 48, rest = true, ease = "elastic" } },
        middle = { { 4, show = true, sx = 0.1, ease = "snap" }, { 22, sx = 0.323, x = 0, ease = "linear" },
                   { 30, sx = 0.403, sy = 0.7, x = -1 },
                   { 33, sx = 0.1, x = 0, show = false, ease = "in" } },
        foreFar = m.sway(3, 32, { r = 40 }, 5), foreNear = m.sway(3, 32, { r = -40 }, 5),
        hindFar = m.sway(3, 32, { r = 40 }, 5), hindNear = m.sway(3, 32, { r = -40 }, 5),
        head = m.wobble(33, 53, { r = 30 }), star = m.orbit { from = 34, to = 52, x = -40, y = -190, rx = 44 },
        -- Each end runs its own way, kicking dust back at the other
        puff = { copies = { m.spray { from = 12, to = 30, count = 6, x = -34, y = -6, angle = 70, spread = 15, speed = 5,
                                      life = 9, size = 0.8 },
                            m.spray { from = 12, to = 30, count = 6, x = 44, y = -6, angle = -70, spread = 15, speed = 5,
                                      life = 9, size = 0.8, seed = 1 } } },
      },
    },
    -- It comes apart altogether, and the back end chases the front.
    object.power {
      name = "Nightmare", level = 72, strength = 88, volume = 67, sound = "WOODEN CLACK RATTLE", strike = 14, length = 68,
      mood = "gape",
      play = {
        front = { m.shake(3, 12), m.hop(14, 58, 22, 7),
                  { { 12 }, { 16, x = -70, ease = "out" }, { 30, x = -220 }, { 33, sx = -1 }, { 50, x = 70 },
                    { 53, sx = 1 }, { 62, x = 0 } } },
        rear = { m.hop(18, 58, 30, 5), { { 12 }, { 16, x = 30, ease = "out" }, { 33, x = -190 }, { 38, x = -250, sx = -1 },
                                         { 52, x = -90 }, { 57, sx = 1, x = 0, y = -70 }, { 62, y = 0 } } },
        head = { { 12 }, { 18, y = -56, r = 30, s = 1.3, ease = "back" }, { 56 }, { 62, rest = true } },
        jaw = cue.beat(14, 58, { r = -45 }, 5), teeth = m.show(14, 58),
        rearEyes = m.show(14, 60), tail = m.sway(14, 60, { r = 50 }, 5),
        foreFar = m.sway(14, 60, { r = 55 }, 6), foreNear = m.sway(14, 60, { r = -55 }, 6),
        hindFar = m.sway(14, 60, { r = 55 }, 6), hindNear = m.sway(14, 60, { r = -55 }, 6),
        wisp = m.spray { from = 15, to = 44, count = 10, x = -40, y = -110, spread = 80, size = 1.4 },
      },
    },
  },
}
