-- The lamp over the operating table.

local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 58,
  name = "Operating lamp",
  move = {
    type = "swing", strength = 13, sound = "METAL RATTLE 2", length = 10,
    play = {
      head = m.wave({ r = 6 }, 10), lit = m.blink(1, 10, 5),
    },
  },
  powers = {
    -- It cranes down, and searches the room.
    object.power {
      name = "Who's next?", level = 10, strength = 41, volume = 25, sound = "LAMP CLANK", strike = 12, length = 54,
      mood = "sly",
      play = {
        rod = { { 7, sy = 0.7 }, { 12, sy = 1.6, ease = "back" }, { 46 } },
        -- Already leaning to pick someone out at the strike: a searchlight, not a beam straight down.
        head = { { 7, y = -15 }, { 12, y = 30, r = 36 }, { 18, r = 40 }, { 25 }, { 31, r = -40 }, { 38 }, { 42, r = 0, s = 1.2 },
                 { 46 } },
        beam = { { 12, show = true, r = 36, x = -29, y = 19, sy = 0.95 }, { 18, r = 40, x = -32, y = 18, sy = 1 }, { 25 },
                 { 31, r = -40, x = 32 }, { 38 }, { 42, r = 0, x = 0, y = 38, sy = 0.8 },
                 { 47, show = false } },
        lit = { m.blink(6, 11, 1), m.show(12, 47) },
      },
    },
    -- It casts off as a flying saucer, and abducts a slipper.
    object.power {
      name = "Visiting hours", level = 35, strength = 63, volume = 54, sound = "CLICKY ALIEN BEAM", strike = 20,
      length = 68,
      play = {
        head = { { m.sway(2, 14, { sx = 0.7 }, 4) },
                 { { 12 }, { 20, y = 26, r = 0 }, { 27, x = -60, r = -10 }, { 46, x = 50, r = 8 }, { 54, x = 0, r = 0 },
                   { 62, y = 0 } } },
        rod = { { 12 }, { 16, sy = 0.2 }, { 58 }, { 63, sy = 1 } },
        rim = m.pop(10, 62), grip = m.hide(12, 60), cockpit = m.pop(14, 60), ports = m.sway(12, 60, { x = 8 }, 4), lit = m.blink(14, 56, 3),
        -- The beam is down by the strike, already lifting a big red slipper: all that is left of a patient.
        tractor = { { 14, show = true, sy = 0.1 }, { 18, sy = 1 }, { 48 }, { 53, sy = 0.1, show = false } },
        patient = { { 17, show = true, y = 0, s = 1.5 }, { 48, y = -130, r = 500, s = 0.7, ease = "in" }, { 49, show = false } },
      },
    },
  },
}
