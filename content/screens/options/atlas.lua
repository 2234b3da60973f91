-- The overlay: pause, the two quit questions, options, control settings (empty) and achievements.
-- Each item lies on its pointer area, which the game fixes. Where the window mode is not offered, the game
-- raises the sound settings and the singers into its place.

local clip = require "lib.clip"
local ghost = require "town.ghost.ghost"
local svg = require "lib.svg"
local ui = require "lib.ui"
local wave = require("screens.common.night").wave

local LEVELS = 5
local WIDE_ROW = 660

local effects = svg.load("lib/effects.svg").pieces
local wisp = effects.wisp
local speaker = '<path d="M-12-5h6l8-7v24l-8-7h-6z" fill="cream"/>'
local sounding = svg.picture(speaker .. '<path d="M7-5q4 5 0 10M11-9q8 9 0 18" class="line" stroke="cream"/>')
local muted = svg.picture(speaker .. '<path d="M8-5l10 10M18-5l-10 10" class="line" stroke="red-light" stroke-width="3"/>')

local function item(name, caption, y)
  local text = ui.text(caption, 0, 10, { size = 29, align = "middle" })
  local chosen = { ui.plate(520, 56, ui.LOOKS[2]), clip.place(wisp, { x = -226 }), clip.place(wisp, { x = 226, sx = -1 }), text }
  local looks = { { ui.plate(520, 56, ui.LOOKS[1]), text }, chosen, { ui.plate(520, 56, ui.LOOKS[3]), text } }
  return clip.place(clip.timeline(looks), { name = name, y = y })
end

local function row(caption, look, height)
  return { ui.plate(WIDE_ROW, height, ui.LOOKS[look]), ui.text(caption, -302, 9, { size = 25 }) }
end

--- Three runs of frames (plain, selected, pressed), each through the levels 0 to 5.
local function volume(name, caption, y)
  local signs = svg.picture('<path d="M-55 0h14M222 0h18M231-9v18" stroke="cream" stroke-width="4"/>')
  local function pip(colour) return svg.picture(('<rect x="-21" y="-10" width="42" height="20" rx="8" fill="%s"/>'):format(colour)) end
  local lit, unlit = pip "lamp", pip "#251c48"
  return clip.place(clip.sequence(3 * (LEVELS + 1), function(frame)
    local level, pips = (frame - 1) % (LEVELS + 1), {}
    for at = 1, LEVELS do pips[at] = clip.place(at <= level and lit or unlit, { x = 50 * at - 60 }) end
    return { row(caption, (frame - 1) // (LEVELS + 1) + 1, 46), clip.place(level == 0 and muted or sounding, { x = -110 }), signs, pips }
  end), { name = name, y = y })
end

local function windowMode()
  local function look(number, mode)
    return { row("Display", number, 54), mode and ui.text("‹  " .. mode .. "  ›", 90, 9, { size = 25, colour = "lamp", align = "middle" }) }
  end
  return clip.timeline { look(1, "Full screen"), look(1, "Window"), look(2, "Full screen"), look(2, "Window"), look(3, false) }
end

--- Five of the ghosts sway and sing under the volumes.
local function choir()
  local SINGERS, BAR = { 5, 6, 1, 7, 2 }, 60
  return clip.sequence(BAR, function(frame)
    local layers = {}
    for at, id in ipairs(SINGERS) do
      local seat, age = at - 3, (frame / BAR + at * 0.4) % 1
      local x, y = 100 * seat, 180 - 5 * seat * seat
      layers[at] = {
        clip.place(ghost.portrait(id), { x = x, y = y + 4 * wave(frame, BAR / 2, at / 5), r = 7 * wave(frame, BAR) }),
        clip.place(effects.note, { x = x + 42 + 10 * age, y = y - 10 - 44 * age, s = math.sin(math.pi * age) }),
      }
    end
    return layers
  end)
end

local soundHeading = {
  ui.text("Sound", 0, -80, { font = "title", size = 28, colour = ui.MUTED, align = "middle" }),
  svg.picture('<path d="M-60-88q-20-12-40 0t-40 0t-40 0M60-88q20-12 40 0t40 0t40 0" fill="none" stroke="brass-dark" stroke-width="2.5"/>'),
}

local backButton, okButton = ui.button("Back", 138), ui.button("Choose", 166)
local veil, panel = ui.veil(0.66), ui.panel(740, 600)

--- The glyphs are on every page, seen or not, so that they keep their frames.
local function page(title, content, options)
  options = options or {}
  return {
    veil, options.panel or panel, ui.text(title, 0, -226, { font = "title", size = 50, colour = "lamp", align = "middle" }), content,
    clip.place(backButton, { name = "backBtn", x = -238, y = 247 }),
    options.readOnly and ui.unseen(okButton, "okBtn") or clip.place(okButton, { name = "okBtn", x = 221, y = 247 }),
    options.hint and clip.place(ui.glyph, { name = "infoBack", x = 138, y = 130 }) or ui.unseen(ui.glyph, "infoBack"),
  }
end

local function question(title, line)
  return page(title, {
    ui.text(line, 0, -140, { size = 22, align = "middle" }), item("yesBtn", "Yes", -57), item("noBtn", "No", 23),
    ui.text("Changed your mind? Press", 112, 137, { size = 21, colour = ui.MUTED, align = "end" }),
  }, { hint = true })
end

local pages = clip.timeline {
  page("Paused", {
    item("continueBtn", "Continue", -130), item("optionBtn", "Options", -63), item("achievementsBtn", "Achievements", 10),
    item("quitTitleBtn", "Quit to title", 83), item("quitGameBtn", "Quit game", 150),
  }),
  question("Back to the title?", "The town will wait as it was at your last haunt."),
  question("Leave the game?", "Your haunting is saved as you go."),
  page("Options", {
    clip.place(windowMode(), { name = "windowed", y = -157 }),
    clip.place(soundHeading, { name = "soundHeading" }), clip.place(choir(), { name = "choir" }),
    volume("music", "Music", -37), volume("sfx", "Effects", 16), volume("voice", "Voices", 69),
    item("controls", "Controls", 157),
  }),
  page("Controls", {}, { readOnly = true }),
  page("Achievements", require "screens.options.achievements", { panel = ui.panel(1060, 600), readOnly = true }),
}

return {
  file = "screens/options/options",
  clips = { { prefix = "opt", timeline = pages, file = "screens/options/options.amf" } },
}
