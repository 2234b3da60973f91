-- The bowl of fruit on the bar.

local cue = require "town.buildings.theatre.cue"
local m = require "lib.motion"
local object = require "lib.object"

local GRAPES = 5

--- One grape leaves the bunch, bounces along the bar and comes back.
local function grape(number)
  local from, reach = 2 + number * 4 // 5, ({ -84, -54, 36, 68, 100 })[number]
  return { m.pop(from, 45), m.hop(from, 45, 20 + 26 * m.noise(number), 2 + number % 2), m.wave({ r = 16 }, 8, number / 3),
           { { 1, x = -40, y = -44 }, { from }, { from + 7, x = reach, y = -15, ease = "out" }, { 36 },
             { 45, x = -40, y = -44 }, { 48 } } }
end

return object.define {
  id = 84,
  name = "Fruit bowl",
  powers = {
    -- The grapes leave the bunch and bounce about, pulling faces.
    object.power {
      name = "Sour grapes", level = 0, strength = 28, volume = 17, sound = "CLICKY BOUNCE", strike = 13, length = 48,
      mood = "laugh",
      play = {
        -- The bunch stays in the bowl, stripped to its stalk, so that the round things bouncing off it are seen to be its grapes.
        bunchGone = m.hide(2, 45), bunch = { m.shake(1, 5), { { 3, s = 1.3 }, { 9, s = 1.1, ease = "back" }, { 40 }, { 46, s = 1, ease = "back" } } },
        grape = m.copies(GRAPES, grape), pineapple = m.squash(13), crest = m.wobble(13, 40, { r = 20 }),
      },
    },
    -- The apple's tenant comes up in evening dress, and would like a bite.
    object.power {
      name = "Bad apple", level = 20, strength = 54, volume = 32, sound = "QUICK BONE CHOMP", strike = 24, length = 56,
      mood = "sly",
      play = {
        apple = { m.sway(2, 12, { r = 16 }, 4), cue.hold(10, 48, { s = 1.3 }) }, pineapple = cue.hold(12, 46, { r = -24 }),
        maggot = { cue.enter(10, 53, { s = 0.1 }), cue.beat(19, 49, { morph = 1 }, 10) },
        maggotHead = cue.beat(19, 49, { x = 56, y = 46, r = 30, s = 1.35, morph = -1 }, 10),
        bite = cue.beat(21, 51, { sy = 0.2 }, 10),
      },
    },
    -- It all stands up as a prizefighter, with bananas for fists.
    object.power {
      name = "Fruit punch", level = 60, strength = 94, volume = 100, sound = "SANDBAG HIT", strike = 22, length = 64,
      play = {
        bowl = { m.shake(2, 10), m.wobble(22, 52, { r = 8 }, 10) },
        bruiser = { cue.hold(9, 54, { y = -76, s = 1.0 }), m.sway(17, 54, { r = 10, x = 10 }, 20) },
        pineapple = cue.hold(9, 54, { s = 1.05 }), melon = m.pop(9, 58),
        apple = cue.hold(10, 54, { x = -8 }), crest = m.sway(14, 56, { r = 18 }, 10),
        armRight = { m.pop(11, 57), { { 1, r = -70, s = 0.6 }, { 19, r = -100 }, { 22, r = -30, s = 0.7, ease = "in" }, { 26 },
                                      { 32, r = -80, s = 0.6 }, { 39 }, { 42, r = -24, s = 0.7, ease = "in" }, { 46 },
                                      { 52, r = -70, s = 0.6 }, { 64 } } },
        armLeft = { m.pop(11, 57), { { 1, r = 70, s = 0.6 }, { 29, r = 100 }, { 32, r = -20, s = 0.7, ease = "in" }, { 36 },
                                     { 42, r = 70, s = 0.6 }, { 64 } } },
        juice = { copies = { m.spray { from = 23, x = 104, y = -130, spread = 180, speed = 6, life = 10, aim = true },
                             m.spray { from = 32, x = -80, y = -110, spread = 180, speed = 6, life = 10, aim = true },
                             m.spray { from = 42, x = 106, y = -120, spread = 180, speed = 6, life = 10, aim = true } } },
      },
    },
  },
}
