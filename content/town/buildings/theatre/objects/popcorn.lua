-- The popcorn cart under the grand stairs.

local cue = require "town.buildings.theatre.cue"
local m = require "lib.motion"
local object = require "lib.object"

return object.define {
  id = 74,
  name = "Popcorn cart",
  move = {
    type = "slide", strength = 11, sound = "WHEEL SQUEAK RUMBLE 1", length = 12,
    play = { wheel = m.spin(1, 13, 1, "linear"), heap = m.hop(1, 13, 12, 2), roof = m.wave({ r = -4 }, 6) },
  },
  powers = {
    -- The roof blows open on a fountain of corn.
    object.power {
      name = "Pop!", level = 10, strength = 41, volume = 37, sound = "CLICKY BOUNCE", strike = 14, length = 48,
      mood = "gape",
      play = {
        cart = m.squash(14), heap = m.hop(2, 34, 18, 8),
        roof = { cue.hold(13, 36, { r = -80 }), m.wobble(16, 36, { r = 10 }) },
        kernel = m.spray { from = 10, to = 27, count = 28, y = -125, spread = 40, speed = 12, gravity = 1.4, life = 20,
                           spin = 20,
                           floor = -8, size = 1.3 },
      },
    },
    -- It goes on popping until it is a buttered giant, with the roof for a hat.
    object.power {
      name = "Extra large", level = 60, strength = 82, volume = 65, sound = "DINO BITE", strike = 20, length = 62,
      play = {
        heap = m.hop(2, 18, 22, 5), cart = { m.shake(4, 18), m.squash(20) },
        giant = { cue.enter(16, 55, { s = 0.25 }), m.sway(24, 48, { skew = 5 }, 12), m.at { y = -14, s = 0.8 } },
        roof = { { 16 }, { 22, y = -64, r = -12, ease = "back" }, { 49 }, { 55, rest = true, ease = "in" } },
        fistLeft = cue.beat(22, 48, { r = -70 }, 8), fistRight = cue.beat(26, 50, { r = 70 }, 8),
        roar = cue.beat(22, 48, { sy = 0.3 }, 8),
        kernel = m.spray { from = 17, to = 42, count = 14, y = -180, spread = 120, speed = 10, gravity = 1, life = 18,
                           spin = 20 },
      },
    },
  },
}
