-- A trophy head with no respect for anyone.

local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 13,
  name = "Moose head",
  powers = {
    -- It waggles its antlers like hands and blows a raspberry.
    object.power {
      name = "Bad manners", level = 10, strength = 41, volume = 41, sound = "TUBA BLAST", strike = 12, length = 44, mood = "laugh",
      play = {
        muzzle = { { 10, sx = 1.4, sy = 1.1 }, { 13, sx = 0.9, sy = 0.9 }, { 34 } },
        leftAntler = m.sway(10, 38, { r = 26, sx = 0.8 }, 6), rightAntler = m.sway(10, 38, { r = -26, sx = 0.8 }, 6),
        tongue = { m.pop(12, 38), m.wave({ r = 12, sy = 1.15 }, 3) },
        head = m.sway(10, 40, { r = 10 }, 15),
        drop = m.spray { from = 13, to = 30, count = 10, y = 10, angle = 180, spread = 80, aim = true, size = 0.7, life = 9 },
      },
    },
    -- The rest of the moose was behind the wall all along.
    object.power {
      name = "The rest of me", level = 75, strength = 90, volume = 80, sound = "SMASH CRACK", strike = 18, length = 60,
      play = {
        all = { m.shake(4, 7, 4), m.shake(11, 14, 6) },
        head = { { { 15, s = 0.85 }, { 19, s = 1.4, y = 8, ease = "back" }, { 48 }, { 54, rest = true } },
                 m.sway(20, 48, { r = 14 }, 10) },
        body = { m.pop(17, 54), m.at { s = 1.2 } },
        leftLeg = m.sway(19, 50, { r = 24, sy = 0.7 }, 7), rightLeg = m.sway(19, 50, { r = 24, sy = 1.2 }, 7),
        brick = m.spray { from = 18, count = 12, y = -56, spread = 130, speed = 10, gravity = 1.2, spin = 25, life = 22, floor = 118 },
        puff = m.spray { from = 24, to = 42, count = 6, y = -14, angle = 180, spread = 90, size = 0.7, life = 9 },
      },
    },
  },
}
