-- The nurse's roll of bandage. She stands 124 to its right, where the loose end reaches.

local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 36,
  name = "Bandage winder",
  powers = {
    -- The loose end whips round, and ties itself in an enormous bow.
    object.power {
      name = "Tie a bow", level = 20, strength = 46, volume = 6, sound = "ZIP FLIP", strike = 18, length = 50,
      mood = "laugh",
      play = {
        winding = m.spin(2, 18, 3, "in"), ["end"] = { m.spin(5, 17, -2, "in"), m.hide(18, 43) },
        bow = { m.pop(17, 46), m.at { s = 1.2 }, m.sway(20, 44, { r = 12, sx = 1.15 }, 8) },
        roll = { { 16 }, { 19, s = 0.75 }, { 42 } }, plaster = m.throw(18, 40, { height = 60, r = 720 }),
      },
    },
    -- It grows bandaged arms, and pays itself out round the nurse.
    object.power {
      name = "All wrapped up", level = 55, strength = 76, volume = 14, sound = "CARTOON SPIN", strike = 12, length = 70,
      play = {
        winding = { m.spin(4, 36, 7, "linear"), m.spin(48, 66, -6) }, ["end"] = m.hide(10, 65),
        roll = { { 9, s = 1.25 }, { 36, s = 0.7 }, { 48 }, { 66, s = 1.2 } },
        lash = { { { 9, show = true, sx = 0.1 }, { 12, sx = 1 }, { 62 }, { 66, sx = 0.1, show = false } },
                 m.at { morph = 0.5 }, m.sway(10, 66, { morph = 0.5 }, 6) },
        arms = { m.pop(5, 66), m.sway(8, 64, { r = 16 }, 8) },
        all = { { 38 }, { 46, r = 6 }, { 50, r = -12, ease = "out" }, { 62 } },
      },
    },
  },
}
