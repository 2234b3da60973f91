-- A machine for making sparks, to no known end.

local m = require "lib.motion"
local object = require "lib.object"

local THROWN = { { 4, r = -16 }, { 9, r = 70, ease = "in" }, { 36 } }

--- Copies of a piece fly in from alternate sides, stick to the poles and fall when the current stops.
local function attracted(count, first, seed)
  return m.copies(count, function(n)
    local side, at, chance = (n + seed) % 2 * 2 - 1, first + 3 * n, m.noise(n, seed)
    return { m.pop(at - 7, 54),
             { { at - 7, x = 260 * side, y = -40 - 150 * chance, ease = "snap" },
               { at, x = (100 + 10 * chance) * side, y = -190 + 18 * n, r = -(40 + 50 * chance) * side, ease = "in" }, { 42 },
               { 50, x = (70 + 60 * chance) * side, y = -10, r = 90 * side, ease = "bounce" }, { 54 } } }
  end)
end

return object.define {
  id = 24,
  name = "Spark coil",
  powers = {
    -- The prongs spread, and a spark walks the arc between them as a tightrope, while the machine laughs below.
    object.power {
      name = "Live wire", level = 0, strength = 33, volume = 32,
      sound = "ELECTRIC FIZZLE", strike = 10, length = 52, mood = "laugh",
      play = {
        lever = THROWN, column = m.squash(10),
        leftProng = { { 5 }, { 10, r = -30, s = 1.35, ease = "back" }, { 45 } },
        rightProng = { { 5 }, { 10, r = 30, s = 1.35, ease = "back" }, { 45 } },
        wire = m.show(10, 45),
        acrobat = { m.pop(8, 46), m.sway(9, 46, { x = 36 }, 22), m.wave({ r = 8 }, 9) },
        pole = m.wave({ r = -16 }, 9),
        sparkle = m.spray { from = 10, to = 36, count = 10, y = -156, angle = 180, spread = 80, speed = 5, life = 9, size = 0.7 },
      },
    },
    -- Its balls turn magnet, and collect spoons, keys and more than it bargained for.
    object.power {
      name = "Attraction", level = 30, strength = 60, volume = 52,
      sound = "CLANKY METAL RATTLE", strike = 13, length = 58, mood = "sly",
      play = {
        lever = THROWN, magnet = m.pop(8, 50),
        leftProng = { { 5 }, { 9, r = -30, s = 1.35, ease = "back" }, { 50 }, { 55 } },
        rightProng = { { 5 }, { 9, r = 30, s = 1.35, ease = "back" }, { 50 }, { 55 } },
        column = { m.shake(10, 30), { { 31 }, { 33, sy = 0.72, sx = 1.2, ease = "out" }, { 42, sy = 0.85, sx = 1 },
                                      { 48, rest = true } } },
        face = { { 33, mood = "dizzy" } },
        spoon = attracted(4, 10, 0), key = attracted(3, 12, 1),
        anvil = { m.pop(24, 55), { { 24, x = 280, y = -60, r = 90, ease = "snap" }, { 31, x = 0, y = -198, r = 0, ease = "in" },
                                   { 33, y = -150, ease = "out" }, { 42, y = -174 }, { 50, x = -110, y = -22, ease = "bounce" },
                                   { 55 } } },
        star = m.spray { from = 32, count = 6, y = -190, spread = 110, speed = 9, life = 10 },
      },
    },
    -- The lightning conductor appears in tails, and takes the storm at a gallop.
    object.power {
      name = "Conductor", level = 90, strength = 100, volume = 90,
      sound = "THUNDER STRIKE", strike = 18, length = 68,
      play = {
        lever = THROWN,
        column = { m.shake(9, 17, 3), { { 10 }, { 17, sy = 0.3, sx = 1.3 }, { 60 }, { 66, rest = true, ease = "back" } },
                   m.hide(18, 59) },
        stand = m.pop(14, 64),
        maestro = { m.pop(16, 63), m.at { s = 0.96 }, m.sway(20, 54, { skew = 12 }, 16), { { 52 }, { 57, r = 24 }, { 63 } } },
        batonArm = m.sway(18, 56, { r = 36 }, 8), freeArm = m.sway(18, 56, { r = 28 }, 16),
        maestroHead = m.sway(18, 56, { r = 14 }, 8), shout = m.wave({ sy = 1.3 }, 4),
        bolt = { m.at { z = -1 },
                 m.spray { from = 15, to = 46, count = 16, x = 90, y = -220, angle = 40, spread = 70, speed = 10, life = 12,
                           size = 1.5, aim = true } },
        note = { m.at { z = -1 },
                 m.spray { from = 10, to = 40, count = 12, y = -170, spread = 120, speed = 9, size = 1.6, seed = 1 } },
      },
    },
  },
}
