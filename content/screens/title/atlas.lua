-- The title: the town by night, the boy, the menu and its two questions. Also the loading picture.

local boy = require "screens.common.boy"
local clip = require "lib.clip"
local night = require "screens.common.night"
local rig = require "lib.rig"
local signboard = require "screens.common.signboard"
local svg = require "lib.svg"
local ui = require "lib.ui"

local pieces = svg.load("screens/title/title.svg").pieces
local wave = night.wave

local IRIS_X, IRIS_Y = -140, -22
local BOARD_TURN = 11

local hero = clip.sequence(180, function(frame)
  local pose = boy.pose(frame, { tail = -20 + 3 * wave(frame, 90), arm = 5 + 22 * wave(frame, 30) })
  return clip.place(pose, { x = IRIS_X + 6 * wave(frame, 180), y = IRIS_Y + 9 * wave(frame, 90), r = 3 * wave(frame, 90, 0.2) - 4 })
end)

local bats = clip.sequence(360, function(frame)
  local layers = {}
  for at = 1, 3 do
    local bat = { clip.place(pieces.wings, { sy = wave(frame, 10, at / 3) }), pieces.batBody }
    layers[at] = clip.place(bat, { x = -420 + (90 + 22 * at) * wave(frame, 360, at * 0.29), y = -250 + 20 * at + 34 * wave(frame, 120, at * 0.4),
                                   r = 14 * wave(frame, 360, at * 0.29 + 0.25), s = 0.45 + 0.12 * at })
  end
  return layers
end)

local smoke = clip.sequence(150, function(frame)
  local puffs = {}
  for at = 1, 6 do
    local age = (frame / 150 + at / 6) % 1
    puffs[at] = clip.place(pieces.smoke, { x = -576 - 26 * age + 9 * wave(age, 0.7), y = 200 - 150 * age, s = 1.3 * math.sin(math.pi * age) })
  end
  return puffs
end)

local cat = rig.loop(pieces.cat, 150, {
  catTail = function(frame) return { r = 14 * wave(frame, 75) } end,
  catHead = { { 40 }, { 52, r = -14 }, { 100 }, { 112, r = 0 } },
  catEyes = { { 124 }, { 127, sy = 0.1 }, { 131, sy = 1 } },
})

local function dialogue(name, title, lines, answer)
  local text = {}
  for at, line in ipairs(lines) do text[at] = ui.text(line, -14, -66 + 31 * at, { size = 22, align = "middle" }) end
  return clip.place({
    clip.place(ui.panel(700, 350), { x = -14, y = -6 }),
    ui.text(title, -14, -92, { font = "title", size = 48, colour = "lamp", align = "middle" }), text,
    clip.place(ui.button("Back", 140), { name = "backBtn", x = -238, y = 63 }),
    clip.place(ui.button(answer, 140), { name = "okBtn", x = 209, y = 63 }),
    ui.text("Changed your mind? Press", 90, 134, { size = 19, colour = ui.MUTED, align = "end" }),
    clip.place(ui.glyph, { name = "infoBack", x = 116, y = 127 }),
  }, { name = name })
end

local title = clip.group {
  night.sky, night.stars(-50), night.moon,
  night.clouds { { -560, -20, 0.9 }, { 420, -390, 1 }, { 300, 50, 0.6 }, { -160, -440, 1.2 } },
  night.town, bats, smoke, pieces.roof, cat, night.post, pieces.name, pieces.motto, hero,
  signboard { "playBtn", "Play", area = { 328, -223, 127, 118 }, turn = BOARD_TURN, size = 37, emblem = pieces.playMark },
  signboard { "continueBtn", "Continue", area = { 328, -223, 127, 118 }, turn = BOARD_TURN, size = 32, emblem = pieces.playMark },
  signboard { "newGameBtn", "New game", area = { 336, -94, 127, 118 }, turn = BOARD_TURN, size = 28, emblem = pieces.newMark },
  signboard { "optionsBtn", "Options", area = { 355, 44, 107, 75 }, turn = BOARD_TURN, size = 28 },
  signboard { "achieveBtn", "Achievements", area = { 330, 125, 140, 75 }, turn = BOARD_TURN, size = 24 },
  ui.surround(), clip.place(ui.veil(0.66), { name = "blackout" }),
  dialogue("continueDialogue", "Back to the haunt?", { "The town is just as you left it,", "and your friends are waiting." }, "Yes"),
  dialogue("newDialogue", "Start afresh?", { "Everyone you scared away comes back,", "and your saved game is lost." }, "Yes"),
}

local loading = svg.picture {
  boy.still, svg.picture('<text x="-40" y="136" class="title" font-size="44" text-anchor="middle" fill="lamp">Loading…</text>'),
}

return {
  file = "screens/title/title",
  clips = { { prefix = "ti", timeline = title, file = "screens/title/title.amf" } },
  textures = ui.withIris {},
  files = { ["loading/loading.png"] = loading },
}
