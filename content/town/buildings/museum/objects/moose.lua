-- A trophy head with no respect for anyone.

local m = require "lib.motion"
local object = require "lib.object"

local DANCE = { m.sway(24, 56, { x = -50 }, 32), m.hop(28, 52, 16, 2) }

--- Two turns, never quite edge on.
local function pirouette(frame)
  if frame <= 28 or frame >= 52 then return end
  local turn = math.cos((frame - 28) * math.pi / 6)
  return { sx = (turn < 0 and -0.55 or 0.55) + 0.45 * turn }
end

return object.define {
  id = 13,
  name = "Moose head",
  powers = {
    -- It waggles its antlers like hands and blows a raspberry.
    object.power {
      name = "Bad manners", level = 10, strength = 41, volume = 41, sound = "TUBA BLAST", strike = 12, length = 44,
      mood = "laugh",
      play = {
        muzzle = { { 8, sx = 1.4, sy = 1.1 }, { 11, sx = 0.9, sy = 0.9 }, { 34 } },
        leftAntler = m.sway(8, 38, { r = 26, sx = 0.8 }, 6), rightAntler = m.sway(8, 38, { r = -26, sx = 0.8 }, 6),
        tongue = { m.pop(9, 38), m.wave({ r = 12, sy = 1.15 }, 3) },
        head = m.sway(8, 40, { r = 10 }, 15),
        drop = m.spray { from = 13, to = 30, count = 10, y = 10, angle = 180, spread = 80, aim = true, size = 0.9, life = 9 },
      },
    },
    -- The rest of the moose was behind the wall all along, and has been taking lessons.
    object.power {
      name = "The rest of me", level = 75, strength = 90, volume = 80,
      sound = "SMASH CRACK", strike = 18, length = 66,
      play = {
        all = { m.shake(4, 7, 4), m.shake(11, 14, 6) }, hole = { m.pop(17, 62), m.at { s = 1.0 } }, glare = m.show(17, 60),
        plaque = { { { 16 }, { 19, s = 1.3, y = 6, ease = "back" }, { 54 }, { 60, rest = true } }, DANCE },
        head = { { { 15, s = 0.85 }, { 19, s = 1.15, y = -4, ease = "back" }, { 54 }, { 60, rest = true } }, DANCE,
                 m.sway(20, 54, { r = 10 }, 12) },
        body = { m.pop(17, 60), DANCE, pirouette },
        kick = m.sway(19, 56, { r = -34 }, 12), tutu = m.wave({ sy = 1.25, r = 5 }, 6),
        leftLeg = m.sway(19, 56, { r = 24 }, 12), rightLeg = { m.sway(19, 56, { r = -24 }, 12), { { 15 }, { 18, r = -20, ease = "out" }, { 24, rest = true } } },
        brick = m.spray { from = 18, count = 12, y = 10, spread = 110, speed = 14, gravity = 1.2, spin = 25, life = 22,
                          floor = 118 },
      },
    },
  },
}
