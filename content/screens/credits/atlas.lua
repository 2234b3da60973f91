-- The opening film: four title cards, each followed by its scene, and the projector's flicker and bars.

local clip = require "lib.clip"
local night = require "screens.common.night"
local scenes = require "screens.credits.scenes"
local sepia = require "screens.credits.sepia"
local svg = require "lib.svg"
local ui = require "lib.ui"

local sets = svg.load("screens/credits/sets.svg").pieces

local BLACK = "#120a06"
local BAR_PHASES, HOLE_PITCH = 6, 48

local cardboard = { svg.picture(sets.cardboard, { resolution = 0.1 }), svg.picture(sets.border, { resolution = 1.2 }) }

--- Lines are { text, size }.
local function card(lines)
  local text, y = {}, -20
  for _, line in ipairs(lines) do y = y - 0.72 * line[2] end
  for at, line in ipairs(lines) do
    text[at] = ui.text(line[1], 0, y + line[2], { font = "title", size = line[2], align = "middle" })
    y = y + 1.44 * line[2]
  end
  local layers = sepia { cardboard, text }
  return function() return layers end
end

-- Each shot with its length. The game cuts from frame 545 to the last, 564, so the film is still by then.
local SHOTS = {
  { 78, card { { "Ten ghosts, ten bells,", 68 }, { "one quiet little town.", 68 } } },
  { 54, scenes.ringing },
  { 38, card { { "Then the town grew", 60 }, { "Loud!", 140 } } },
  { 82, scenes.party },
  { 64, card { { "Nine joined the fun…", 64 }, { "and forgot they were ghosts.", 64 } } },
  { 58, scenes.alone },
  { 65, card { { "“I’ll scare this town quiet,", 64 }, { "and startle them home!”", 64 } } },
  { 125, scenes.firstScare },
}

--- A number from -1 to 1 that looks random but is the same at every bake.
local function jitter(seed) return math.sin(seed * 12.9898) * 43758.5453 % 2 - 1 end

local gate = sepia(svg.picture(sets.gate, { resolution = 0.5, area = night.VIEW }))
local speck = svg.picture(('<path d="M0 0q7-9 3-16t6-12M14 20h.1" fill="none" stroke="%s" stroke-width="2" opacity=".55"/>'):format(BLACK))

local skipHint = clip.place({
  sepia(ui.plate(124, 44, "ink")), clip.place(ui.glyph, { name = "key", x = -34 }), sepia(ui.text("Skip", -8, 8, { size = 22 })),
}, { name = "skipBtn", x = 550, y = 316 })

-- The game stops this instance as the film starts; the hint above says all there is to say.
local skip = ui.unseen(clip.group(speck), "skip")

local frames = {}
for _, shot in ipairs(SHOTS) do
  for frame = 1, shot[1] do
    local seed = #frames // 3
    frames[#frames + 1] = {
      clip.place(shot[2](frame), { x = 0.6 * jitter(seed), y = jitter(seed + 0.5) }),
      clip.place(speck, { x = 900 * jitter(seed + 0.2), y = 400 * jitter(seed + 0.7), r = 180 * jitter(seed + 0.9) }),
      gate, skipHint, skip,
    }
  end
end

local textures = ui.withIris {
  flicker = svg.picture([[
    <rect width="640" height="360" fill="#ffe9bd" opacity=".022"/>
    <path d="M131 0l2 360M468 0l-1 210M502 150v210" stroke="#ffe9bd" stroke-width=".7" opacity=".13"/>]],
    { area = { 0, 0, 640, 360 }, resolution = 1 }),
}

-- The game draws a bar twice as tall as it is, so its sprocket holes are squat here.
for phase = 1, BAR_PHASES do
  local holes = {}
  for x = HOLE_PITCH * (phase / BAR_PHASES - 1), 1280, HOLE_PITCH do
    holes[#holes + 1] = ('<rect x="%g" y="6" width="24" height="10" rx="5" ry="2.5" fill="#6b4e30"/>'):format(x)
  end
  textures["flickerBar" .. phase] = svg.picture('<rect width="1280" height="22" fill="#21140b"/>' .. table.concat(holes),
    { area = { 0, 0, 1280, 22 }, resolution = 1 })
end

local backdrop = svg.picture(('<rect width="8" height="8" fill="%s"/>'):format(BLACK), { area = { 0, 0, 8, 8 }, resolution = 1 })

return {
  file = "screens/credits/credits",
  clips = { { prefix = "crd", timeline = clip.timeline(frames), file = "screens/credits/credits.amf", reserve = { crd2 = backdrop } } },
  textures = textures,
}
