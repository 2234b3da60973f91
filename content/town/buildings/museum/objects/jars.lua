-- Three jars, in which somebody's insides are kept.

local m = require "lib.motion"
local object = require "lib.object"

local function singing(from, phase) return { m.pop(from, 44), m.sway(from, 44, { sy = 1.2, r = 8 }, 10, phase) } end
local function lifted(from, y) return { { from - 1 }, { from + 4, y = y, r = 14, ease = "back" }, { 41 }, { 46, rest = true, ease = "in" } } end

-- The necks of the hydra: where each leaves its jar, and how far it leans.
local NECKS = { { x = -40, lean = -34 }, { x = 0, lean = 0 }, { x = 40, lean = 34 } }
local NECK_LENGTH = 72

local function reach(frame) return math.max(0, math.min(1, (frame - 11) / 4, (53 - frame) / 6)) end
local function lean(n, frame) return NECKS[n].lean + 20 * math.sin(frame / 2.5 + 2 * n) end

local function headOn(n)
  return function(frame)
    local out, angle = reach(frame), math.rad(lean(n, frame))
    return { x = out * NECK_LENGTH * math.sin(angle), y = -out * NECK_LENGTH * math.cos(angle) * 0.95, s = 1 + 0.45 * out }
  end
end

return object.define {
  id = 11,
  name = "Burial jars",
  powers = {
    object.power {
      name = "Organ recital", level = 5, strength = 36, volume = 36, sound = "ORGAN BLAST", strike = 10, length = 50, mood = "laugh",
      play = {
        heart = singing(9, 0), brain = singing(12, 0.33), gut = singing(15, 0.66),
        jackal = lifted(9, -48), ape = lifted(12, -56), hawk = lifted(15, -62),
        note = m.spray { from = 12, to = 34, y = -70, spread = 110, speed = 8 },
      },
    },
    -- The three lids rear up on necks of bandage, and snap.
    object.power {
      name = "Three heads", level = 85, strength = 95, volume = 79, sound = "BARK", strike = 14, length = 56,
      play = {
        all = m.shake(2, 12, 3),
        neck = m.copies(3, function(n)
          return function(frame) return { show = reach(frame) > 0, x = NECKS[n].x, r = lean(n, frame), sy = reach(frame) } end
        end),
        jackal = headOn(1), ape = headOn(2), hawk = headOn(3),
        jackalJaw = m.sway(14, 48, { r = -40 }, 5), hawkJaw = m.sway(14, 48, { r = 40 }, 6),
        apeMouth = { m.pop(14, 48), m.wave({ sy = 1.4 }, 5) },
      },
    },
  },
}
