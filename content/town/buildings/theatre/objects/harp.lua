-- A gilt harp on castors, retired to the vault.

local cue = require "town.buildings.theatre.cue"
local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 106,
  name = "Harp",
  body = { -64, -182, 128, 182 },
  move = {
    type = "slide", strength = 13, sound = "WHEEL SQUEAK RUMBLE 3", length = 20,
    play = { instrument = m.wave({ r = 3 }, 10), strings = cue.beat(1, 21, { morph = 1 }, 4),
             note = m.spray { from = 1, to = 9, count = 2, y = -130, speed = 7, life = 11 } },
  },
  powers = {
    -- A salami goes through the strings, and comes out as a choir of slices, lined up over the harp.
    object.power {
      name = "Cold cuts", level = 24, strength = 55, volume = 33, sound = "MAGIC HARP TWINKLE", strike = 16, length = 62,
      mood = "sly",
      play = {
        sausage = { { 2, show = true, x = 96, s = 0.2, ease = "snap" }, { 4, s = 1.2, ease = "back" }, { 5, x = 104, r = -8 },
                    { 7, x = 62, r = 0, ease = "in" }, { 16, x = 44, ease = "linear" }, { 34, x = 10, sx = 0.1, show = false, ease = "linear" } },
        strings = cue.beat(6, 36, { morph = 1 }, 3),
        instrument = { cue.hold(7, 34, { r = -6, y = -6 }, { r = 5, y = -5 }), m.shake(7, 34, 1) },
        slice = m.copies(4, function(number)
          local cut = 4 + 2 * number
          return { m.pop(cut, 60), m.hop(cut, cut + 4, 40), m.sway(cut + 4, 58, { y = 10, sy = 1.15 }, 10, number / 4),
                   { { 1, y = -96 }, { cut }, { cut + 4, x = -166 + 66 * number, y = -228 - 14 * math.sin(number / 5 * math.pi), ease = "out" }, { 62 } } }
        end),
        -- The ghost shoves the salami through from its tied end; the carved lady shuts her face to it.
        face = { { 2 }, { 4, x = 196, y = -52, ease = "out" }, { 7, x = 178 }, { 16, x = 160, ease = "linear" },
                 { 34, x = 48, ease = "linear" }, { 42, rest = true } },
        ladyFace = m.hide(5, 40),
        note = m.spray { from = 10, to = 46, count = 10, x = 24, y = -262, spread = 70, speed = 5, size = 1.3 },
      },
    },
    -- The carved lady takes the frame for wings, and perches on the harp's neck, talons round the crown.
    object.power {
      name = "Harpy", level = 60, strength = 83, volume = 68, sound = "BIG BIRD", strike = 18, length = 64,
      play = {
        instrument = { m.shake(3, 14, 3), { { 10, sy = 0.86 }, { 15, sy = 1, ease = "back" } }, m.shake(18, 50, 1) },
        lady = m.hide(14, 56),
        hag = m.pop(13, 60), face = cue.hold(13, 54, { x = -6, y = -52 }), shriek = cue.beat(18, 54, { sy = 1.5 }, 6),
        wingLeft = { cue.enter(14, 59, { s = 0.2 }), m.sway(16, 56, { r = 36 }, 8) },
        wingRight = { cue.enter(14, 59, { s = 0.2 }), m.sway(16, 56, { r = -36 }, 8) },
        hagHead = m.sway(18, 54, { r = 14 }, 12), talons = cue.beat(26, 50, { r = 40, s = 1.35 }, 12),
        harpy = { { 14 }, { 19, x = 10, y = -140, s = 0.9, ease = "out" }, { 32, y = -152, r = 8 },
                  { 39, y = -136, r = -6 }, { 46, y = -148, r = 5 }, { 57, rest = true } },
        feather = m.spray { from = 19, to = 25, count = 12, x = -10, y = -250, spread = 110, speed = 9, gravity = 0.5, spin = 16, life = 22 },
      },
    },
  },
}
