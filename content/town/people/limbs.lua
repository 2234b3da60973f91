-- Arms and legs. A limb is a hose that bows as its ends draw together; a few pictures of it, turned into place,
-- serve every pose. The side "Front" is nearer the viewer, and so to the left of a person who faces right.

local clip = require "lib.clip"
local svg = require "lib.svg"

local limbs = { pieces = svg.load("town/people/limbs.svg").pieces }

local SLEEVE, STOCKING = "#645c9c", "#4a4478"
local ANKLE_HEIGHT, SPAN_STEP = 6, 3
local HOSE = '<g fill="none"><path d="$d" stroke="ink" stroke-width="$outer"/><path d="$d" stroke="$colour" stroke-width="$width"/></g>'

local pictures = {}

--- A hose of some `length` from (x, y) to `dx`, `dy` further on. A `bend` of 1 bows it to the right of its way.
local function hose(look, x, y, dx, dy, bend)
  local distance = math.sqrt(dx * dx + dy * dy)
  local span = math.max(1, math.floor(distance / SPAN_STEP + 0.5)) * SPAN_STEP
  local key = table.concat({ look.colour, look.length, span, look.glove or "" }, " ")
  if not pictures[key] then
    local bow = 0.85 * math.sqrt(math.max(9, look.length ^ 2 - span ^ 2))
    local d = ("M0 0Q%g %g %g 0"):format(span / 2, bow, span)
    local glove = look.glove and svg.format('<g transform="translate($x) rotate($r)">$glove</g>', {
      x = span, r = -math.deg(math.atan(bow, span / 2)), glove = svg.markup(limbs.pieces[look.glove]) })
    local sleeve = svg.parse(svg.format(HOSE, { d = d, colour = look.colour, width = look.width, outer = look.width + 5 }))
    pictures[key] = svg.picture { sleeve, { svg = glove or "" } }
  end
  return clip.place(pictures[key], { x = x, y = y, r = math.deg(math.atan(dy, dx)), sx = distance / span, sy = bend })
end

--- An arm, with the hip as origin. `hand` is { x, y, glove, bend }: the wrist's way from the shoulder, for an adult.
function limbs.arm(figure, side, hand)
  local look = { colour = SLEEVE, width = 6.5, length = 34 * figure.reach, glove = hand.glove or "loose" }
  return hose(look, side == "Front" and -10 or 12, figure.shoulder, hand.x * figure.reach, hand.y * figure.reach, hand.bend or 1)
end

--- A leg, with the floor as origin. `foot` is { x, y, r, bend }: where the sole is and how it tips. `hip` is its move.
function limbs.leg(figure, side, foot, hip)
  local x, y = (side == "Front" and -5 or 5) + (hip and hip.x or 0), figure.hip + (hip and hip.y or 0)
  local look = { colour = STOCKING, width = 7, length = -figure.hip - ANKLE_HEIGHT }
  local ankle = (foot.y or 0) - ANKLE_HEIGHT
  return { hose(look, x, y, foot.x - x, ankle - y, foot.bend or -1), clip.place(limbs.pieces.shoe, { x = foot.x, y = ankle, r = foot.r }) }
end

return limbs
