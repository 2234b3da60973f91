-- The pipe organ in the vault. Its organist sits 144 to the right.

local cue = require "town.buildings.theatre.cue"
local m = require "lib.motion"
local object = require "lib.object"

--- Gives each of the seven pipes, from the left, the track `trackOf(number)`.
local function withPipes(play, trackOf)
  for number = 1, 7 do play["pipe" .. number] = trackOf(number) end
  return play
end

return object.define {
  id = 96,
  name = "Pipe organ",
  powers = {
    -- The keys ripple, and each pipe in turn leaps out of its socket.
    object.power {
      name = "Scales", level = 0, strength = 33, volume = 33, sound = "PIANO SCALE", strike = 9, length = 48,
      mood = "laugh",
      -- Streaks of air under each pipe while it is in the air, so that it is seen to leap, not to droop.
      play = withPipes({
        lift1 = m.show(4, 12), lift2 = m.show(6, 14), lift3 = m.show(8, 16), lift4 = m.show(10, 18),
        lift5 = m.show(12, 20), lift6 = m.show(14, 22), lift7 = m.show(16, 24),
        keysTop = m.sway(6, 40, { r = 5, y = 2 }, 6), keysLow = m.sway(6, 40, { r = -5 }, 6),
        pedals = cue.beat(6, 40, { y = -8 }, 4),
        note = m.spray { from = 2, to = 30, count = 9, y = -220, spread = 80, speed = 6, size = 1.4 },
      }, function(number) return { m.hop(1 + 2 * number, 13 + 2 * number, 70),
                                   m.wobble(13 + 2 * number, 47, { sx = 1.3 }) } end),
    },
    -- The pipes fan out and blow the lodgers out of them.
    object.power {
      name = "Fugue and bats", level = 28, strength = 56, volume = 56, sound = "BAT ATTACK", strike = 18, length = 56,
      play = withPipes({
        organ = m.squash(18, 0.12), stops = cue.hold(8, 44, { sx = 1.4 }), keysTop = cue.beat(16, 44, { y = -10 }, 6),
        keysLow = cue.beat(16, 44, { y = 22 }, 6),
        bat = { m.spray { from = 9, to = 34, count = 14, y = -190, spread = 105, speed = 11, gravity = 0.2, life = 20,
                          size = 1.4 }, m.wave({ sy = 1.25 }, 4) },
      }, function(number) return cue.hold(18, 42, { r = (number - 4) * 15, sy = 1.2 }, { sx = 1.4, sy = 0.7 }) end),
    },
    -- The great pipe bends over the organist, breathes him in, and sounds him as a chord.
    object.power {
      name = "Last breath", level = 58, strength = 90, volume = 84, sound = "ORGAN BLAST", strike = 46, length = 70,
      play = withPipes({
        hose = cue.enter(4, 43, { s = 0.3, r = -50 }),
        funnel = { { 12 }, { 18, s = 1.35 }, { 26 }, { 30, s = 0.8 }, { 36, s = 1 } },
        lump = { m.show(29, 39), { { 29, x = 144, y = -244 }, { 32, x = 100, y = -286, ease = "linear" },
                                   { 35, x = 40, y = -264, ease = "linear" },
                                   { 39, x = 2, y = -160, ease = "linear" }, { 70 } } },
        organ = { { 38 }, { 44, sx = 1.3, sy = 0.85 }, { 47, sx = 0.9, sy = 1.15 }, { 66, rest = true, ease = "elastic" } },
        keysTop = cue.beat(44, 62, { y = -12 }, 4), keysLow = cue.beat(44, 62, { y = 20 }, 4),
        note = m.spray { from = 40, count = 12, y = -230, spread = 110, speed = 10, life = 24, size = 1.7, spin = 5 },
        chord = { m.show(43, 62), { { 43, y = -226, s = 0.4 }, { 46, x = -52, y = -284, s = 1.25, ease = "out" },
                                    { 58, x = -60, y = -290, r = 12, s = 1.25 }, { 62, x = -40, y = -300, s = 0.3, ease = "in" } },
                  m.sway(46, 62, { r = 10 }, 8), m.at { z = 2 } },
      }, function(number) return { cue.hold(46, 58, { sy = 1.35, r = (number - 4) * 6 }), m.shake(40, 60),
                                   number == 4 and m.hide(6, 42) or nil } end),
    },
  },
}
