-- A suit of armour, with nobody in it to speak of.

local m = require "lib.motion"
local object = require "lib.object"
local track = require "lib.track"

--- Round a juggler's arc over the head, low enough to clear the ceiling, from where the piece is drawn (its middle at x, y).
local function juggled(x, y, phase)
  return function(frame)
    if frame < 13 or frame > 58 then return end
    local out, angle = math.min(1, (frame - 12) / 2, (59 - frame) / 6), (frame / 20 + phase) * 2 * math.pi
    return { x = out * (80 * math.cos(angle) - x), y = out * (30 * math.sin(angle) - 220 - y), r = out * 60 * math.sin(angle),
             s = 1 + 0.3 * out }
  end
end

--- Thrown off at the strike to lie on the floor until the pieces come back together.
local function dropped(x, y, r)
  return function(frame)
    if frame < 13 or frame > 58 then return end
    local out = math.min(track.EASES.bounce(math.min(1, (frame - 12) / 5)), track.EASES.smooth(math.min(1, (59 - frame) / 6)))
    return { x = out * x, y = out * y, r = out * r }
  end
end

local CUIRASS, HOP = dropped(-92, 52, 0), m.hop(18, 54, 14, 6)

return object.define {
  id = 16,
  name = "Suit of armour",
  powers = {
    -- The visor goes up, and the lodgers fly out.
    object.power {
      name = "Bats inside", level = 0, strength = 34, volume = 28, sound = "BAT ATTACK", strike = 12, length = 46, mood = "gape",
      play = {
        helmet = m.shake(2, 9, 3),
        visor = { { 6 }, { 9, y = -10, sy = 0.35, ease = "back" }, { 36 }, { 39, rest = true, ease = "bounce" } },
        bat = m.spray { from = 7, to = 26, count = 9, y = -154, spread = 110, speed = 10, life = 18, size = 1.5 },
        wings = m.wave({ sy = 1.7 }, 4),
        leftArm = m.sway(12, 40, { r = 50 }, 7), plume = m.wobble(12, 44, { r = 24 }),
      },
    },
    -- It swings the halberd, and takes its own head off.
    object.power {
      name = "Off with it", level = 30, strength = 61, volume = 49, sound = "SWORD CUT", strike = 15, length = 56,
      play = {
        rightArm = { { 11, r = -30 }, { 15, r = -64, ease = "in" }, { 40 } },
        axe = { { 11, r = 100 }, { 16, r = -16, ease = "in" }, { 28, r = 50 }, { 40 } },
        helmet = { { 14 }, { 21, x = -50, y = -60, r = -160, ease = "out" }, { 34, x = -86, y = 136, r = -360, ease = "bounce" },
                   { 40 },
                   { 47, x = -30, y = -40, ease = "out" }, { 52, x = 0, y = 0, ease = "in" }, { 53, r = 0, ease = "snap" } },
        visor = m.sway(32, 44, { y = -5, sy = 0.7 }, 4),
        leftArm = { { { 20 }, { 26, r = 140 }, { 42 } }, m.sway(26, 42, { r = 16 }, 5) },
        wisp = m.spray { from = 16, to = 38, y = -140, spread = 16, speed = 5 },
      },
    },
    -- It flies to bits, and the long johns inside juggle them.
    object.power {
      name = "Knightwear", level = 65, strength = 87, volume = 76, sound = "CLANKY METAL RATTLE", strike = 14, length = 64,
      mood = "laugh",
      play = {
        all = m.shake(2, 13, 3),
        longJohns = { m.show(13, 58), HOP },
        face = function(frame)
          -- It stays where a head should be, under the nightcap, while the cuirass lies on the floor.
          local pose, hop = CUIRASS(frame), HOP(frame) or {}
          return pose and { x = -pose.x, y = -pose.y - 36 + (hop.y or 0), z = 1 }
        end,
        cuirass = CUIRASS, axe = m.hide(13, 58),
        helmet = juggled(0, -160, 0), leftArm = juggled(-36, -106, 1 / 3), rightArm = juggled(48, -110, 2 / 3),
        leftLeg = dropped(104, 50, 84), rightLeg = dropped(62, 46, 96),
      },
    },
  },
}
