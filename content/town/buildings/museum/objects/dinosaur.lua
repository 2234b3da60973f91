-- The pride of the fossil hall.

local m = require "lib.motion"
local object = require "lib.object"

local function struck(phase) return m.sway(8, 38, { r = 16, sy = 1.15 }, 9, phase) end

return object.define {
  id = 4,
  name = "Dinosaur skeleton",
  powers = {
    -- A mallet plays a tune on its ribs, and it wags.
    object.power {
      name = "Rib tickler", level = 0, strength = 34, volume = 30, sound = "XYLOPHONE", strike = 9, length = 46, mood = "laugh",
      play = {
        mallet = { m.pop(2, 41), m.sway(5, 38, { r = 22 }, 4.5) },
        rib = struck(0), rib2 = struck(0.33), rib3 = struck(0.66),
        tail = m.sway(8, 42, { r = 16 }, 10), tip = m.sway(8, 42, { r = 30 }, 10, -0.2),
        skull = { { 10, r = -22 }, { 36 } }, jaw = { { { 10, r = 16 }, { 36 } }, m.sway(10, 38, { r = 10 }, 5) },
        arm = m.sway(6, 40, { r = 12 }, 14),
        note = m.spray { from = 5, to = 30, count = 6, x = -10, y = -190, angle = -30, spread = 30, speed = 6, life = 15,
                         size = 1.4 },
      },
    },
    -- The skull goes hunting without the rest.
    object.power {
      name = "Headhunter", level = 25, strength = 60, volume = 48, sound = "QUICK BONE CHOMP", strike = 16, length = 54,
      play = {
        bones = { { 10, r = -7 }, { 15, r = 6 }, { 22, r = 0, ease = "back" } },
        skull = { { 10, x = -14, r = -28 }, { 16, x = 90, y = 70, r = 14, s = 1.3, ease = "in" }, { 21, y = 40, r = -14 },
                  { 25, x = 140, y = 90, r = 16 }, { 30, y = 50, r = -14 }, { 34, x = 120, y = 100, r = 20 }, { 38 },
                  { 47, rest = true, ease = "back" } },
        jaw = { { 11, r = 52 }, { 14 }, { 16, r = 0 }, { 21, r = 50 }, { 25, r = 0, ease = "in" }, { 30, r = 50 },
                { 34, r = 0, ease = "in" } },
        glare = m.show(5, 48),
        arm = m.sway(17, 46, { r = 50 }, 5), tail = m.wobble(16, 50, { r = 20 }, 10),
      },
    },
    -- It gets its skin back and roars.
    object.power {
      name = "In the flesh", level = 70, strength = 96, volume = 88, sound = "DINO BITE", strike = 20, length = 66,
      play = {
        bones = { m.shake(2, 11, 3), m.hide(12, 57) },
        flesh = { m.show(12, 57), { { 12 }, { 17, r = -10, sy = 0.9 }, { 21, r = 9, s = 1.25, sy = 1, ease = "back" }, { 48 },
                  { 56, rest = true } } },
        head = { { { 17, r = -20 }, { 21, r = -24, s = 1.15 }, { 48 }, { 54, rest = true } }, m.shake(21, 46, 3) },
        chops = { { 12, r = 30, ease = "snap" }, { 21, r = 50, ease = "out" }, { 46 }, { 56, r = 30 } },
        claw = m.sway(20, 50, { r = 35 }, 5),
        puff = { copies = { m.spray { from = 11, count = 5, x = -30, y = -120, angle = -45, spread = 90, speed = 9, size = 1.5,
                                      life = 11 },
                            m.spray { from = 55, count = 10, y = -130, spread = 180, speed = 11, size = 1.4, life = 10 } } },
        ring = m.ripple { from = 21, count = 4, every = 6, x = 190, y = -225, size = 1.3 },
      },
    },
  },
}
