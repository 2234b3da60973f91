-- The clock's works, ticking once a second. x is measured from the tower's axis.

local clip = require "lib.clip"
local svg = require "lib.svg"
local track = require "lib.track"

local pieces = svg.beside(...).pieces

local TICK, TICK_MOVES = 30, 7
-- Both wheels look the same again after this many teeth.
local TEETH_TO_REPEAT, WHEEL_TOOTH, PINION_TOOTH = 3, 20, 40
local DIAL_Y = -928

--- How many ticks have passed at a frame: each is a quick step with a little recoil.
local function ticks(frame)
  return (frame - 1) // TICK + track.EASES.back(math.min(1, (frame - 1) % TICK / TICK_MOVES))
end

local train = clip.sequence(TICK * TEETH_TO_REPEAT, function(frame)
  return { clip.place(pieces.greatWheel, { r = ticks(frame) * WHEEL_TOOTH }),
           clip.place(pieces.pinion, { y = -100, r = 10 - ticks(frame) * PINION_TOOTH }) }
end)

-- The minute hand strains toward midnight and never gets there.
local hands = clip.sequence(TICK, function(frame)
  return { clip.place(pieces.hourHand, { r = -4 }),
           clip.place(pieces.minuteHand, { r = -44 + 2 * math.sin(ticks(frame) * math.pi) }) }
end)

local pendulum = clip.sequence(2 * TICK, function(frame)
  return clip.place(pieces.pendulum, { r = 13 * math.cos((frame - 1) / TICK * math.pi) })
end)

return {
  clip.place(train, { x = -362, y = -588, r = -25 }), clip.place(train, { x = 362, y = -588, r = 25 }),
  clip.place(train, { x = -352, y = -1282, r = 208 }), clip.place(train, { x = 352, y = -1282, r = -208 }),
  clip.place(hands, { y = DIAL_Y }), clip.place(pendulum, { y = -446 }),
}
