-- The tuba, in which its player keeps things.

local cue = require "town.buildings.theatre.cue"
local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 100,
  name = "Tuba",
  powers = {
    -- One good blow clears the blockage.
    object.power {
      name = "Oom-pah", level = 6, strength = 36, volume = 36, sound = "TUBA BLAST", strike = 18, length = 52,
      mood = "laugh",
      play = {
        valves = cue.beat(2, 18, { y = 7 }, 4),
        brass = { { 12, sx = 1.35, sy = 0.85 }, { 16, sx = 0.85, sy = 1.15 }, { 34, rest = true, ease = "elastic" } },
        bell = cue.hold(14, 24, { s = 1.4 }, { sx = 0.6 }),
        sock = { m.at { x = -14, y = -190, s = 1.4 }, m.throw(8, 38, { x = -180, y = 176, height = 130, r = -450 }) },
        kipper = { m.at { x = -14, y = -190, s = 1.4 }, m.throw(8, 45, { x = -40, y = 180, height = 145, r = 720 }) },
        sandwich = { m.at { x = -14, y = -190, s = 1.4 }, m.throw(10, 42, { x = 140, y = 176, height = 130, r = 360 }) },
        puff = m.spray { from = 14, count = 4, x = -14, y = -190, spread = 80, speed = 6, size = 0.7 },
      },
    },
    -- It curls up into a monkey, which pelts the band with coconuts.
    object.power {
      name = "Brass monkey", level = 85, strength = 100, volume = 90, sound = "BONGO", strike = 20, length = 66,
      play = {
        tubing = { m.shake(2, 8, 3), cue.hold(8, 56, { s = 0.6 }), m.hide(12, 57) }, monkey = m.pop(8, 62),
        face = cue.hold(8, 56, { x = -6, y = 8, s = 0.8 }), monkeyTail = m.wave({ r = 14 }, 8),
        monkeyHead = cue.beat(20, 56, { y = -6, s = 1.15 }, 6), grin = cue.beat(20, 56, { sy = 1.5 }, 6),
        armLeft = { m.pop(10, 60), cue.beat(18, 54, { r = -100 }, 8) },
        armRight = { m.pop(10, 60), cue.beat(22, 54, { r = 100 }, 8) },
        brass = { cue.hold(12, 54, { s = 1.05, x = -10 }), m.hop(20, 56, 18, 4), m.sway(20, 56, { r = 8 }, 36) },
        coconut = m.copies(7, function(number)
          local from, side = 13 + 4 * number, number % 2 == 1 and -1 or 1
          local reach = side < 0 and -120 - 20 * number or 30
          return { m.at { x = 96 * side, y = -170 },
                   m.throw(from, from + 16, { x = reach, y = 152, height = 80, r = 400 * side }) }
        end),
      },
    },
  },
}
