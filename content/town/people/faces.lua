-- The face that all people share: a label for each emotion and gender, each a loop round the eyes and the nose.

local clip = require "lib.clip"
local svg = require "lib.svg"

local NOSES, GAZES, GAZE_AHEAD = 14, 21, 10
local MOUTH_X, MOUTH_Y = 9, 20
local GENDERS = { { "F", lip = "#7d1230", brow = 1.8, lashes = true }, { "M", lip = "ink", brow = 2.8 } }
-- How far the pupils roll in eyes of each size.
local ROLL = { Calm = 2.7, Wide = 3.6, Huge = 4.6 }

-- `mouths` follow one another, each for `beat` frames. `shudder` shakes the features, `gape` pumps the mouth.
local EMOTIONS = {
  { "normal", length = 110, eyes = "Calm", brows = "Easy", blinks = { 70 }, mouths = { "smile" } },
  { "talk", length = 72, eyes = "Calm", brows = "Easy", blinks = { 40 }, beat = 3,
    mouths = { "ah", "ee", "oh", "smile", "ah", "oh", "ee", "ah", "smile", "smile", "oh", "ee" } },
  { "worried", length = 64, eyes = "Calm", brows = "Knit", blinks = { 36, 44 }, mouths = { "wobble" }, sweat = "trickle" },
  { "talkNervous", length = 48, eyes = "Wide", brows = "High", blinks = { 30 }, beat = 2, sweat = "trickle",
    mouths = { "eh", "wobble", "oh", "eh", "clenched", "oh", "wobble", "wobble" } },
  { "scared", length = 16, eyes = "Wide", brows = "High", beat = 2, mouths = { "clenched", "chattering" }, shudder = 0.5,
    sweat = "spray", drops = 1, shivers = true },
  { "panicked", length = 12, eyes = "Huge", brows = "High", mouths = { "wail" }, gape = 0.14, shudder = 0.5, sweat = "spray", drops = 2 },
  { "freakout", length = 12, eyes = "Huge", brows = "Flown", mouths = { "scream" }, gape = 0.18, shudder = 1, bulge = 0.12,
    sweat = "spray", drops = 2 },
}

local plain = svg.load("town/people/faces.svg", { lip = "ink" }).pieces
local noses = clip.sequence(NOSES, function(number) return plain["nose" .. number] end)

--- Open and shut eyes. Both have a frame for every gaze, which goes clockwise from straight behind.
local function eyesOf(emotion, gender)
  local brows = svg.parse(svg.format('<path d="$d" class="line" stroke-width="$width"/>',
                                     { d = plain["brows" .. emotion.brows].attributes.d, width = gender.brow }))
  local function picture(size) return svg.picture { plain["eyes" .. size], gender.lashes and plain["lashes" .. size] or {}, brows } end
  local whites, lids, roll = picture(emotion.eyes), picture "Shut", ROLL[emotion.eyes]
  local open = clip.sequence(GAZES, function(gaze)
    local angle = (gaze - GAZE_AHEAD) * 2 * math.pi / (GAZES - 1)
    return { whites, clip.place(plain["pupils" .. emotion.eyes], { x = roll * math.cos(angle), y = 1.15 * roll * math.sin(angle) }) }
  end)
  return open, clip.sequence(GAZES, function() return lids end)
end

local SWEAT = {}

--- One bead that swells at the temple and runs down.
function SWEAT.trickle(_, time)
  return time < 0.7 and clip.place(plain.drop, { x = -14, y = -10 + 40 * time * time, s = math.min(0.9, 0.2 + 5 * time) })
end

--- Drops flung off the back of the head, one after another.
function SWEAT.spray(emotion, time)
  local drops = {}
  for number = 1, emotion.drops do
    local t = (time + number / emotion.drops) % 1
    drops[number] = clip.place(plain.drop, { x = -30 - 26 * t, y = -28 + 10 * number - 44 * t + 56 * t * t, r = 120 - 100 * t,
                                             s = 0.5 + 0.7 * math.sin(math.pi * t) })
  end
  return drops
end

local function loopOf(emotion, gender, mouths)
  local open, shut = eyesOf(emotion, gender)
  return clip.sequence(emotion.length, function(frame)
    local eyes, time = open, (frame - 1) / emotion.length
    for _, blink in ipairs(emotion.blinks or {}) do
      if frame >= blink and frame < blink + 3 then eyes = shut end
    end
    local x, pulse = (emotion.shudder or 0) * (frame % 2 * 2 - 1), math.sin(4 * math.pi * time)
    local mouth = mouths[emotion.mouths[(frame - 1) // (emotion.beat or 1) % #emotion.mouths + 1]]
    return {
      clip.place(mouth, { x = MOUTH_X + x, y = MOUTH_Y, sy = 1 + (emotion.gape or 0) * pulse }),
      clip.place(eyes, { name = "eyes", transform = clip.matrix({ x = x, s = 1 + (emotion.bulge or 0) * (1 + pulse) / 2 }, MOUTH_X, 6) }),
      clip.place(noses, { name = "nose", x = x }),
      emotion.sweat and SWEAT[emotion.sweat](emotion, time) or false,
      emotion.shivers and clip.place(plain.shivers, { sx = 1 + 0.06 * x }) or false,
    }
  end)
end

local entries = {}
for _, gender in ipairs(GENDERS) do
  local mouths = svg.load("town/people/faces.svg", { lip = gender.lip }).pieces
  for _, emotion in ipairs(EMOTIONS) do
    entries[#entries + 1] = { emotion[1] .. gender[1], clip.place(loopOf(emotion, gender, mouths), { name = "inner" }) }
  end
end
return clip.labelled(entries)
