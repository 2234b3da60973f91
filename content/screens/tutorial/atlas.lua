-- The tutorial's panels: the root's frame is the step. The spoken lines in sound/ say the same words.

local clip = require "lib.clip"
local pictures = require "screens.tutorial.pictures"
local svg = require "lib.svg"
local ui = require "lib.ui"

local PANEL_Y, PICTURE_X, TEXT_X, SIZE = -218, -364, -262, 26
-- Where pointers end: just above the bottom strip, which is drawn over them, and just above the bell.
local STRIP_Y = 286
local BELL_X, BELL_Y = -140, 62

local function pointAt(x, y, turn) return clip.place(pictures.pointer, { x = x, y = y, r = turn }) end

--- Pointers at a strip of the head-up display, which keeps to the window's edge: the game moves them with it.
local function toBottom(...) return clip.place(clip.group { ... }, { name = "toBottom" }) end
local function toTop(...) return clip.place(clip.group { ... }, { name = "toTop" }) end

--- Stands in for a glyph, but shows the arrow keys on a key's frame and a stick on a button's.
local function steering()
  local keys = {}
  for at, place in ipairs { { 0, -18 }, { 0, 18 }, { -36, 18 }, { 36, 18 } } do
    keys[at] = clip.place(ui.glyph.frames[ui.FIRST_ARROW + at - 1], { x = place[1], y = place[2], s = 1.1 })
  end
  return clip.sequence(#ui.glyph.frames, function(frame) return frame < ui.FIRST_PAD_BUTTON and keys or pictures.stick end)
end

local GLYPHS = { movement = steering(), possessKey = ui.glyph, ringKey = ui.glyph, leaveKey = ui.glyph, infoBack = ui.glyph }

-- `key` puts that glyph at the end of the second line, or of `keyLine`; `movement` takes the picture's place.
local STEPS = {
  { "Hello, Qel. Being a ghost is easy.", "Let me show you.", picture = pictures.qel },
  { "Steer to float about.", "Walls cannot stop you.", movement = true },
  { "The town is full of noisy people.", "Scare them all away!", picture = pictures.chatter },
  { "People cannot see you.", "But you can get inside their things.", picture = pictures.unseen },
  { "Float over to the bell,", "and possess it:", key = "possessKey", picture = pictures.bell, pointer = pointAt(BELL_X, BELL_Y) },
  { "Every object has its own powers.", "They are shown below.", picture = pictures.bell,
    pointer = toBottom(pointAt(-160, STRIP_Y), pointAt(190, STRIP_Y)) },
  { "Fear fills the atmosphere bar,", "and that unlocks more powers.", picture = pictures.gauge, pointer = toBottom(pointAt(-320, STRIP_Y)) },
  { "There is enough atmosphere now.", "Ring the bell!", key = "ringKey", picture = pictures.bell, pointer = toBottom(pointAt(-191, STRIP_Y)) },
  { "Splendid! Scares work best up close,", "when people are looking.", picture = pictures.fright },
  { "Out you pop! To leave an object, possess again.", "Some objects can be pushed about, too.", picture = pictures.pushed },
  { "Nine of your friends are hiding in town,", "dressed up as the living.", picture = pictures.disguise },
  { "The last power of an object near each friend", "will set them free.", picture = pictures.freed },
  { "Up here are the people left in each building,", "and a bell for every ghost.", picture = pictures.chime,
    pointer = toTop(pointAt(-520, -298, 180), pointAt(520, -298, 180)) },
  { "Empty the town, and bring your friends home.", "Happy haunting!", picture = pictures.friends, hint = "Missed something?" },
}

--- Frame 1 offers the button; frame 2 keeps only its glyph, unseen.
local function button(caption)
  return clip.timeline { ui.button(caption, 128).frames[1], ui.unseen(ui.glyph, "key") }
end

local panel, back, onward = ui.panel(930, 146), button "Back", button "Next"

--- Every glyph is in every frame, seen or not, so that it keeps the frame that the game gave it.
local function frameOf(step, number)
  local places, content = {}, {}
  if step then
    content = { panel, step.picture and clip.place(step.picture, { x = PICTURE_X }) or false,
                ui.text(step[1], TEXT_X, -14, { size = SIZE }), ui.text(step[2], TEXT_X, 22, { size = SIZE }),
                ui.text(("%d of %d"):format(number, #STEPS), 438, -36, { size = 17, colour = ui.MUTED, align = "end" }),
                step.hint and ui.text(step.hint, 396, 30, { size = 18, colour = ui.MUTED, align = "end" }) or false }
    if step.key then
      local line = step.keyLine or 2
      places[step.key] = { x = TEXT_X + svg.bounds(svg.text(step[line], { size = SIZE })).width + 30, y = 36 * line - 59, s = 1.15 }
    end
    if step.movement then places.movement = { x = PICTURE_X } end
    if step.hint then places.infoBack = { x = 420, y = 23, s = 0.85 } end
  end
  for name, timeline in pairs(GLYPHS) do
    local place = places[name] or { s = 0 }
    place.name = name
    content[#content + 1] = clip.place(timeline, place)
  end
  local shown = step and 1 or 0
  content[#content + 1] = { clip.place(back, { name = "backBtn", x = 232, y = 74, s = shown }),
                            clip.place(onward, { name = "nextBtn", x = 372, y = 74, s = shown }) }
  return { clip.place(content, { y = PANEL_Y }), step and step.pointer or false }
end

-- The step after the last is the closing of the iris, and shows nothing.
local panels = clip.sequence(#STEPS + 1, function(number) return frameOf(STEPS[number], number) end)

return {
  file = "screens/tutorial/tutorial",
  clips = { { prefix = "tut", timeline = panels, file = "screens/tutorial/tutorial.amf" } },
}
