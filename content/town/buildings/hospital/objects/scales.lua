-- A penny weighing machine with opinions.

local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 45,
  name = "Weighing machine",
  powers = {
    -- The empty slippers of somebody enormous land on it, and get a ticket.
    object.power {
      name = "Heavy news", level = 0, strength = 36, volume = 34, sound = "PLUCK BOING", strike = 16, length = 50,
      mood = "gape",
      play = {
        customer = { m.pop(2, 44), { { 1, y = -70 }, { 4 }, { 9, y = 2, ease = "in" }, { 37 }, { 44, y = -50 } } },
        plate = { { 7 }, { 9, sy = 0.5, sx = 1.15 }, { 38 }, { 44, rest = true, ease = "back" } },
        neck = { { 6 }, { 13, y = 10, sy = 0.8 }, { 16, sy = 1.15, ease = "out" }, { 28, sy = 1, ease = "elastic" },
                 { 38 } },
        needle = { m.spin(6, 16, 3, "in"), m.throw(16, 44, { height = 70, r = 1080 }) },
        head = m.wobble(16, 44, { r = 22 }, 7),
        ticket = { { 10, show = true, sx = 0.05, z = 1 }, { 16, sx = 1, ease = "out" }, { 42 }, { 47, sx = 0.05, show = false } },
      },
    },
    -- The column is a neck, and the dial a pair of jaws.
    object.power {
      name = "Scaly beast", level = 40, strength = 66, volume = 60, sound = "DINO BITE", strike = 22, length = 58,
      play = {
        neck = { { 14, r = 14, sy = 1.15 }, { 22, r = -40, sy = 1.25, ease = "in" }, { 31, r = 6, sy = 1.1 },
                 { 37, r = -48, sy = 1.25, ease = "in" }, { 44 }, { 54, rest = true } },
        head = { { 14, s = 1.25 }, { 22, r = 30 }, { 31, r = 0 }, { 37, r = 36 }, { 44 } },
        -- The dial's halves stand wide open as it lunges, and snap just after.
        brow = { { 8 }, { 17, r = 34 }, { 23 }, { 25, r = 0 }, { 27 }, { 33, r = 32 }, { 35 }, { 37, r = 0 },
                 { 41, r = 20 }, { 50, r = 0 } },
        chin = { { 8 }, { 17, r = -28 }, { 23 }, { 25, r = 0 }, { 27 }, { 33, r = -24 }, { 35 }, { 37, r = 0 },
                 { 41, r = -14 }, { 50, r = 0 } },
        face = { { 10, y = -18, s = 0.9 }, { 48 } }, needle = m.hide(8, 50),
        gape = m.show(9, 50), ["top-teeth"] = m.show(9, 50), ["low-teeth"] = m.show(9, 50),
        spines = m.pop(6, 54), tail = { m.pop(8, 54), m.sway(10, 52, { r = 14 }, 8) },
      },
    },
  },
}
