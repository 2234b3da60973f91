-- The stagehands' dartboard.

local cue = require "town.buildings.theatre.cue"
local m = require "lib.motion"
local object = require "lib.object"

local VOLLEY, STRIKE = 9, 26

--- A dart that flies in from `angle` degrees and sticks at (x, y) on frame `hit`.
local function thrown(hit, angle, x, y)
  local dx, dy = math.sin(math.rad(angle)), -math.cos(math.rad(angle))
  return { { { hit - 4, show = true, x = x + 190 * dx, y = y + 190 * dy, r = angle, ease = "snap" },
             { hit, x = x, y = y, ease = "linear" }, { 44 }, { 52, y = -4, r = angle + 60, show = false, ease = "in" } },
           m.wobble(hit, hit + 14, { r = 14 }, 3) }
end

local darts = { thrown(8, -70, -20, -112), thrown(16, 70, 24, -116) }
for number = 1, VOLLEY do
  local angle = (number - 5) * 34
  darts[#darts + 1] = thrown(STRIKE - number % 3, angle, 30 * math.sin(math.rad(angle)), -108 - 30 * math.cos(math.rad(angle)))
end

return object.define {
  id = 86,
  name = "Dartboard",
  powers = {
    -- It dodges one dart and ducks another; then the rest arrive together.
    object.power {
      name = "Point taken", level = 4, strength = 34, volume = 34, sound = "STAB", strike = STRIKE, length = 54, mood = "dizzy",
      play = {
        board = { { { 3 }, { 7, x = 54, r = 40 }, { 11 }, { 15, x = -50, y = 24, r = -40 }, { 19 }, { 23, rest = true } },
                  m.wobble(STRIKE, 44, { s = 0.84 }, 5) },
        easel = m.wobble(STRIKE, 44, { skew = 10 }), dart = { copies = darts },
      },
    },
    -- The rest of the bull turns up, paws the floor and charges.
    object.power {
      name = "Bull's-eye", level = 38, strength = 62, volume = 37, sound = "FOGHORN BLAST", strike = 26, length = 64,
      play = {
        horns = m.pop(4, 60), muzzle = m.pop(7, 59), barrel = m.pop(9, 58), stuck = m.hide(5, 58), easel = m.hide(12, 55),
        face = cue.hold(7, 54, { y = -38, s = 0.7, z = 1 }),
        board = { { 12 }, { 22, y = 22, r = -16 }, { 31 }, { 35, y = -30, r = 34, s = 1.2, ease = "out" }, { 46, rest = true } },
        foreleg = { cue.beat(12, 24, { r = -50 }, 6), m.sway(24, 54, { r = 40 }, 5) }, hindleg = m.sway(24, 54, { r = -40 }, 5),
        tail = m.wave({ r = 24 }, 6),
        all = { m.hop(25, 52, 12, 5), { { 14 }, { 24, x = 34 }, { 32, x = -190, ease = "in" }, { 40 }, { 54, x = 0 } } },
        puff = { copies = { m.spray { from = 13, to = 22, count = 4, x = 0, y = -58, angle = -110, spread = 20, life = 9 },
                            m.spray { from = 25, to = 30, count = 5, x = 60, y = -10, angle = 70, spread = 20, size = 1.4 } } },
      },
    },
  },
}
