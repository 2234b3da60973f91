-- Qel in close-up.

local clip = require "lib.clip"
local svg = require "lib.svg"
local wave = require("screens.common.night").wave

local pieces = svg.beside(...).pieces

local boy = {}

local TAIL_LENGTH, TAIL_STEPS, RIPPLE = 215, 40, 45
local aura = svg.picture(pieces.aura, { resolution = 0.5 })

--- A tail that leaves the head to the left, with a ripple `phase` (0 to 1) of the way along its round.
local function tailShape(phase)
  local upper, lower = {}, {}
  for step = 0, TAIL_STEPS do
    local along = step / TAIL_STEPS
    local middle = TAIL_LENGTH * (0.1 * along * wave(phase, 1, -1.1 * along) + 0.1 * math.sin(along * math.pi) * along)
    local half = 1.5 + 58 * (1 - along) ^ 2 * (1 + 2 * along) * (1 - 0.9 * along * (1 - along))
    table.insert(upper, ("%.1f %.1f"):format(-TAIL_LENGTH * along, middle - half))
    table.insert(lower, 1, ("%.1f %.1f"):format(-TAIL_LENGTH * along, middle + half))
  end
  return svg.picture(('<path d="M%s %sz" fill="ghost"/>'):format(table.concat(upper, " "), table.concat(lower, " ")))
end

local tails = {}
for at = 1, RIPPLE // 2 do tails[at] = tailShape(at / (RIPPLE // 2)) end

--- The smiling boy as one picture.
boy.still = svg.picture { pieces.aura, tails[1], pieces.head, pieces.eyes, pieces.smile, pieces.cap }

--- The whole boy at a frame of a 90-frame round. Options: `mood` ("smile", "sad", "sly", "snore" or "boo"),
--- `eyes` ("shut" or "wink"), `tail` and `arm` (their turns in degrees) and `cap` (how far that is lifted).
function boy.pose(frame, options)
  local blink = math.abs(frame % 90 - 70)
  return {
    aura, clip.place(tails[frame % RIPPLE * #tails // RIPPLE + 1], { r = options.tail or -22 }),
    clip.place(pieces.arm, { x = 32, y = 32, r = options.arm or 30 }), pieces.head,
    clip.place(pieces[options.eyes or "eyes"], { transform = clip.matrix({ sy = math.min(1, 0.1 + blink / 3) }, 14, 6) }),
    pieces[options.mood or "smile"],
    clip.place(pieces.cap, { y = -(options.cap or 0), r = -(options.cap or 0) / 3 }),
  }
end

return boy
