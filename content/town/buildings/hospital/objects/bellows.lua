-- The anaesthetist's bellows, hose and mask.

local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 60,
  name = "Breathing machine",
  powers = {
    -- It has breathed too much of its own gas.
    object.power {
      name = "Snore", level = 5, strength = 34, volume = 34, sound = "DARK GHOST BREATH", strike = 12, length = 56,
      mood = "squint",
      play = {
        lung = { { 11, sy = 1.4, sx = 0.9 }, { 22, sy = 0.5, sx = 1.2 }, { 33, sy = 1.4, sx = 0.9 },
                 { 44, sy = 0.5, sx = 1.2 } },
        cap = { m.pop(3, 53), { { 11, y = -28 }, { 22, y = 37 }, { 33, y = -28 }, { 44, y = 37 } } },
        mask = { m.sway(12, 24, { sx = 1.4 }, 3), m.sway(34, 46, { sx = 1.4 }, 3) },
        sleeper = m.show(4, 50),
        all = { { 11, r = -4 }, { 22, r = 7 }, { 33, r = -4 }, { 44, r = 7 } },
        snore = m.spray { from = 8, to = 36, count = 5, x = -52, y = -104, angle = -16, spread = 14, speed = 5, life = 19,
                          size = 1.3 },
      },
    },
    -- It pumps the theatre full of giggles.
    object.power {
      name = "Laughing gas", level = 30, strength = 56, volume = 54, sound = "WHISTLE HOP", strike = 14, length = 58,
      mood = "laugh",
      play = {
        hose = { { 4 }, { 12, morph = 1 }, { 46 }, { 54, morph = 0 } },
        mask = { { { 4 }, { 12, x = -18, y = -40, s = 1.3 }, { 46 }, { 54, rest = true } },
                 m.sway(13, 46, { r = 34 }, 12) },
        lung = { { { 12, sy = 1.4 }, { 15, sy = 1 } }, m.sway(14, 48, { sy = 0.6, skew = 10 }, 5) },
        all = m.hop(14, 46, 12, 6),
        giggle = m.spray { from = 9, to = 38, count = 10, x = -70, y = -140, spread = 85, speed = 6, life = 19, size = 1.4,
                           spin = 2 },
      },
    },
    -- Ears, tusks and a raised hose: an elephant in the room.
    object.power {
      name = "Trunk call", level = 75, strength = 88, volume = 83, sound = "TUBA BLAST", strike = 20, length = 62,
      play = {
        -- It rears towards its raised trunk, away from the bandages beside it, and its far ear lies back.
        all = { { 14, sy = 0.85, sx = 1.15 }, { 21, sy = 1.3, sx = 1.3, r = -8, y = -8, ease = "back" }, { 30, r = 4 },
                { 38, r = -8 }, { 48, r = 0 }, { 57, rest = true } },
        hose = { { 8 }, { 14, morph = 1 }, { 20, morph = 2 }, { 46 }, { 52, morph = 1 }, { 58, morph = 0 } },
        mask = { { { 8 }, { 14, x = -18, y = -40 }, { 20, x = -24, y = -82, r = 16, s = 1.1 }, { 46 },
                   { 52, x = -18, y = -40, r = 0, s = 1 }, { 58, rest = true } },
                 m.sway(20, 44, { sx = 1.25 }, 3) },
        -- The bellows fold right down, to leave the elephant's head its round top.
        lung = { { 8 }, { 15, sy = 0.3, ease = "back" }, { 48 }, { 56, rest = true } },
        ["left-ear"] = { m.pop(10, 55), m.at { y = 50, x = -8 }, m.sway(14, 52, { sx = 0.7 }, 7) },
        ["right-ear"] = { m.pop(10, 55), m.at { y = 50, x = 2, sx = 0.5 }, m.sway(14, 52, { sx = 0.85 }, 7) },
        tusks = m.pop(16, 55), note = m.spray { from = 12, to = 40, count = 7, x = -80, y = -250, angle = -30, spread = 35, speed = 6, life = 16, spin = 4, size = 1.4 },
      },
    },
  },
}
