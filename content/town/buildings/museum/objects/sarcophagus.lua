-- A painted coffin, occupied.

local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 8,
  name = "Sarcophagus",
  powers = {
    -- The lid slides, and a bandaged finger invites you in.
    object.power {
      name = "Room for two", level = 0, strength = 34, volume = 20, sound = "DARK DOOR OPEN", strike = 11, length = 48,
      mood = "sly",
      play = {
        lid = { m.shake(2, 5), { { 5 }, { 10, x = -24, r = -8 }, { 40 }, { 44, rest = true, ease = "in" } } },
        hand = { m.pop(8, 41), m.at { s = 1.3, x = -12 }, m.sway(10, 40, { r = 6 }, 16) },
        finger = m.sway(10, 38, { r = -44 }, 7),
      },
    },
    -- There is a smaller one inside, and so on.
    object.power {
      name = "Next of kin", level = 25, strength = 56, volume = 44, sound = "WOODEN CLACK RATTLE", strike = 11, length = 58,
      mood = "laugh",
      play = {
        lid = { { 2 }, { 6, x = -66, sx = 0.72, r = -6, ease = "back" }, { 50 }, { 54, rest = true, ease = "in" } },
        nested = m.copies(3, function(n)
          -- The first copies are drawn over the later ones, so the smallest is the first.
          local k = 4 - n
          local out, home = 3 * k - 1, 52 - 3 * k
          return { { { out, show = true, ease = "snap" }, { out + 4, x = 24 * k, s = 1 - 0.2 * k }, { home - 6 },
                     { home, x = 0, show = false } }, m.hop(out, out + 4, 26), m.sway(out + 6, home, { r = 8 }, 6) }
        end),
      },
    },
    -- The occupant steps out to stretch his legs.
    object.power {
      name = "Mummy's home", level = 70, strength = 92, volume = 75, sound = "DARK GHOST BREATH", strike = 15, length = 66,
      play = {
        lid = { m.sway(2, 14, { sx = 1.15 }, 4), { { 13 }, { 19, x = -70, r = -16, ease = "back" }, { 57 },
                { 62, rest = true, ease = "in" } } },
        mummy = { { { 15, show = true, s = 0.7, ease = "snap" }, { 20, s = 1.3, x = 30, z = 1, ease = "back" }, { 40, x = 110 },
                    { 46 },
                    { 56, x = 0, s = 0.7, ease = "in" }, { 57, z = 0 }, { 61, show = false } }, m.sway(18, 46, { r = 9 }, 12) },
        leftLeg = m.sway(18, 46, { r = 20 }, 12), rightLeg = m.sway(18, 46, { r = 20 }, 12, 0.5),
        leftArm = { m.sway(15, 50, { r = 30 }, 8), { { 50 }, { 55, r = -80 }, { 62 } } },
        rightArm = { m.sway(15, 50, { r = 30 }, 8), { { 50 }, { 55, r = 80 }, { 62 } } },
        skull = m.sway(18, 48, { r = -16 }, 12), ribbon = { m.wave({ r = 12 }, 6), m.hide(54, 66) },
        puff = m.spray { from = 16, y = -14, angle = 180, spread = 80, speed = 7, size = 1.2 },
      },
    },
  },
}
