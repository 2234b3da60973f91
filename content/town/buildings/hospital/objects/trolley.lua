-- A trolley with somebody under a sheet.

local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 70,
  name = "Covered trolley",
  move = {
    type = "slide", strength = 17, sound = "CLANKY METAL RATTLE", length = 8,
    play = {
      sleeper = m.wave({ y = 2, r = 1.5 }, 8), toes = m.wave({ r = 12 }, 8, 0.25),
    },
  },
  powers = {
    -- The toes twitch; he sits up and waves.
    object.power {
      name = "Feeling better", level = 15, strength = 48, volume = 35, sound = "DARK DOOR OPEN", strike = 18, length = 54,
      mood = "gape",
      play = {
        toes = m.sway(2, 44, { r = 18 }, 4),
        torso = { { 14 }, { 18, r = -80, ease = "back" }, { 42 }, { 49, r = 0, ease = "bounce" } },
        face = { { 14 }, { 18, r = 80 }, { 42 }, { 47, r = 0 } },
        arm = { m.pop(20, 44), m.at { r = 24, s = 1.2 }, m.sway(22, 42, { r = 22 }, 7) },
      },
    },
    -- The sheet gets up, and there was nobody under it.
    object.power {
      name = "Discharged", level = 60, strength = 83, volume = 70, sound = "SHORT GHOST REACH", strike = 18, length = 64,
      play = {
        sleeper = { { 10, sy = 0.6 }, { 16, sy = 1.7, sx = 0.55 }, { 17, s = 0 }, { 56, y = -30 }, { 57, s = 1, sy = 1.5 },
                    { 63, rest = true, ease = "bounce" } },
        spook = { { { 16, show = true, sy = 0.4 }, { 21, sy = 1.1, sx = 1.1, y = -20, ease = "back" },
                    { 32, x = -110, y = 20, r = -18 }, { 46, x = 100, y = 10, r = 18 },
                    { 53, x = 0, y = -20, r = 0 }, { 57, sy = 0.4, y = 0, show = false } }, m.at { morph = 0.5 },
                  m.sway(17, 57, { morph = 0.5 }, 8) },
        howl = m.sway(18, 54, { sy = 1.3, sx = 0.8 }, 10),
      },
    },
  },
}
