-- Qel in close-up, and the tail that every ghost trails.

local clip = require "lib.clip"
local svg = require "lib.svg"
local wave = require("screens.common.night").wave

local pieces = svg.beside(...).pieces

local boy = {}

local TAIL_DISCS = 56
local aura = svg.picture(pieces.aura, { resolution = 0.5 })

--- His smiling head, as one picture.
boy.face = svg.picture { pieces.aura, pieces.head, pieces.eyes, pieces.smile, pieces.cap }

--- The tail of a head of radius 60, rippling once in 45 frames. Its tip lies at (x, y).
function boy.tail(frame, x, y)
  local discs, length = {}, math.sqrt(x * x + y * y)
  for at = 1, TAIL_DISCS do
    local along = 1 - (1 - at / TAIL_DISCS) ^ 1.7
    local aside = 0.1 * along * wave(frame, 45, -1.1 * along) + 0.16 * math.sin(along * math.pi) * x / length
    discs[at] = clip.place(pieces.disc, { x = x * along - y * aside, y = y * along + x * aside, s = 0.05 + 0.93 * (1 - along) ^ 1.25 })
  end
  return discs
end

--- The whole boy at a frame of a 90-frame round. Options: `mood` ("smile", "sad", "sly" or "boo"), `tail`
--- ({ x, y } of its tip), `arm` (its turn in degrees) and `cap` (how far that is lifted).
function boy.pose(frame, options)
  local tail, blink = options.tail or { -170, 70 }, math.abs(frame % 90 - 70)
  return {
    aura, boy.tail(frame, tail[1], tail[2]),
    clip.place(pieces.arm, { x = 38, y = 36, r = options.arm or 30 }), pieces.head,
    clip.place(pieces.eyes, { transform = clip.matrix({ sy = math.min(1, 0.1 + blink / 3) }, 14, 6) }),
    pieces[options.mood or "smile"],
    clip.place(pieces.cap, { y = -(options.cap or 0), r = -(options.cap or 0) / 3 }),
  }
end

return boy
