-- The moon on its wire, to which the actor has been speaking for hours. He stands 130 left of it and 160 below.

local cue = require "town.buildings.theatre.cue"
local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 81,
  name = "Painted moon",
  powers = {
    -- It yawns at the speech, sags on its wire and snores its cap off.
    object.power {
      name = "Bored stiff", level = 0, strength = 31, volume = 27, sound = "DARK GHOST BREATH", strike = 16, length = 54,
      mood = "squint",
      play = {
        moon = { { { 10, r = -12 }, { 18, r = 30, y = 44, ease = "back" }, { 44 } }, m.sway(18, 44, { s = 1.1 }, 13) },
        face = { { 10, r = 12 }, { 18, r = -30, ease = "back" }, { 44 } },
        wire = { { 10 }, { 18, sy = 5.4, ease = "back" }, { 44 } }, nightcap = cue.beat(18, 44, { y = -44, r = -20 }, 13),
        snore = m.spray { from = 8, to = 32, count = 4, x = -20, y = -70, angle = -40, spread = 12, speed = 7, life = 18,
                          size = 1.5 },
      },
    },
    -- It is made of what everybody suspected, and the mice have heard.
    object.power {
      name = "Say cheese", level = 25, strength = 55, volume = 47, sound = "BUG SCUTTLE", strike = 16, length = 60, mood = "sly",
      play = {
        cheese = m.show(8, 53), face = cue.hold(6, 50, { x = 2, y = 4 }),
        moon = { { 5, sx = 0.05 }, { 8 }, { 12, sx = 1, ease = "back" }, { 22 }, { 48, s = 0.7 }, { 52, sx = 0.05 }, { 54 },
                 { 59, rest = true, ease = "back" } },
        wire = { m.hide(8, 47), { { 22 }, { 48, sy = 1.9 }, { 54 } } },
        mouse = m.copies(5, function(number)
          local angle = number * 72 - 60
          local function at(frame, radius)
            return { frame, x = 18 + radius * math.cos(math.rad(angle)), y = -56 + 0.85 * radius * math.sin(math.rad(angle)),
                     r = angle,
                     sy = math.cos(math.rad(angle)) < 0 and -1 or 1 }
          end
          return { m.pop(9 + number, 56), m.shake(16, 48, 3), cue.hold(40, 56, { s = 1.3 }),
                   { at(1, 220), { 10 }, at(16, 100), at(48, 84), at(56, 200), { 60 } } }
        end),
        crumb = { m.spray { from = 12, to = 42, count = 18, y = -50, spread = 150, speed = 8, gravity = 0.9, life = 17, spin = 20 },
                  m.at { z = -1 } },
      },
    },
    -- It waxes full, comes down, swallows the actor and spits out his costume.
    object.power {
      name = "Total eclipse", level = 55, strength = 88, volume = 73, sound = "DINO BITE", strike = 25, length = 70,
      play = {
        crescent = { m.shake(2, 10), m.hide(13, 61) }, full = cue.enter(9, 66, { s = 0.4 }),
        face = { { 8 }, { 14, x = -30, y = -76, s = 0.8 }, { 59 }, { 66, rest = true } },
        wire = m.hide(13, 61),
        all = { { 12 }, { 19, x = 20, y = -70 }, { 25, x = -112, y = 114, ease = "in" }, { 28 }, { 36, x = -50, y = -20 },
                { 45 }, { 48, x = -20, y = -50, ease = "out" }, { 62, rest = true } },
        moon = { { { 12 }, { 19, r = -14 }, { 25, r = 0, ease = "in" }, { 36 }, { 45, sx = 1.15, sy = 0.85 },
                   { 48, sx = 0.9, sy = 1.1, ease = "out" }, { 62, rest = true } },
                 m.sway(29, 45, { sx = 1.08, sy = 0.92 }, 6) },
        jaws = { { 1, sy = 0.2 }, { 14 }, { 20, sy = 1.1 }, { 25 }, { 27, sy = 0.12 }, { 31, sy = 0.35 }, { 34, sy = 0.12 },
                 { 38, sy = 0.35 },
                 { 45, sy = 0.12 }, { 47, sy = 0.9 }, { 58, sy = 0.2 } },
        gulp = { m.show(21, 26), { { 21, y = -50, s = 0.6 }, { 25, y = -24, s = 1 }, { 26, y = -44, s = 0.7, ease = "in" } },
                 m.sway(21, 26, { r = 8 }, 4) },
        star = m.spray { from = 26, x = -112, y = 60, spread = 100, speed = 14 },
      },
    },
  },
}
