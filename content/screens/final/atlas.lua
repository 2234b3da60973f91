-- The totals: the whole town's figures, the favourite ghost and object, the rank, and the way back to the title.

local boy = require "screens.common.boy"
local clip = require "lib.clip"
local ghost = require "town.ghost.ghost"
local names = require "town.ghost.names"
local night = require "screens.common.night"
local object = require "lib.object"
local results = require "screens.common.results"
local signboard = require "screens.common.signboard"
local svg = require "lib.svg"
local ui = require "lib.ui"

local place, wave = clip.place, night.wave

local PORTRAIT_WIDTH, PORTRAIT_HEIGHT, LARGEST_SCALE = 124, 130, 1.6

local frame = svg.picture([[
  <rect x="-78" y="-82" width="156" height="164" rx="22" fill="#31507a" class="ink" stroke-width="13"/>
  <circle r="76" fill="url(#lamplight)"/>
  <rect x="-78" y="-82" width="156" height="164" rx="22" fill="none" stroke="brass" stroke-width="8"/>
  <rect x="-78" y="-82" width="156" height="164" rx="22" fill="none" stroke="brass-light" stroke-width="3" stroke-dasharray="0 10"/>]])

local function caption(name) return ui.text(name, 0, 114, { size = 17, colour = "lamp", align = "middle" }) end

local ghosts = clip.sequence(#names, function(id) return { ghost.portrait(id, 1.2), caption(names[id][2]) } end)

--- Each object on the frame of its id, fitted to the portrait and rasterised for that size.
local function objects()
  local frames = {}
  for _, kind in ipairs(object.all()) do
    local still = object.still(kind)
    local box = still.bounds
    local scale = math.min(PORTRAIT_WIDTH / box.width, PORTRAIT_HEIGHT / box.height, LARGEST_SCALE)
    for id = #frames + 1, kind.id - 1 do frames[id] = {} end
    frames[kind.id] = {
      place(svg.picture(still, { resolution = 1.5 * scale }),
        { x = -scale * (box.x + box.width / 2), y = -scale * (box.y + box.height / 2), s = scale }),
      caption(kind.name),
    }
  end
  return clip.timeline(frames)
end

--- What the object's frame holds when no object was used: the game shows it only then.
local noObject = {
  ui.text("?", 0, 22, { font = "title", size = 72, colour = ui.MUTED, align = "middle" }),
  caption("None"),
}

local function favourite(title, name, portraits, x, instead)
  return place({ ui.text(title, 0, -100, { size = 19, align = "middle" }), frame, place(portraits, { name = name }), instead or false },
    { x = x, y = -36 })
end

local card = {
  ui.panel(780, 620),
  ui.text("All is quiet", 0, -234, { font = "title", size = 58, colour = "lamp", align = "middle" }),
  ui.text("The town is empty, and ten bells ring again.", 0, -194, { size = 21, colour = ui.MUTED, align = "middle" }),
  place(results.rows(316), { x = -198, y = -120 }),
  favourite("Favourite ghost", "ghostFace", ghosts, 74), favourite("Favourite object", "haunt", objects(), 268, place(noObject, { name = "noHaunt" })),
  ui.text("Your rank", 0, 136, { size = 21, colour = ui.MUTED, align = "middle" }), place(results.rank(50), { y = 180 }),
}

local hero = clip.sequence(180, function(number)
  return place(boy.pose(number, { arm = 22 * wave(number, 30), tail = -48 }),
    { x = 482 + 8 * wave(number, 180), y = -240 + 10 * wave(number, 90), s = 0.75, sx = -1, r = 3 * wave(number, 90, 0.2) })
end)

local totals = clip.group {
  night.sky, night.stars(-50), place(night.moon, { x = -70 }), night.clouds { { 420, -390, 1 }, { -160, -440, 1.2 } },
  night.hills, place(night.tower, { x = -70 }), night.deserted, night.post, place(card, { x = 10 }), hero,
  signboard { "menuBtn", "Title", area = { 327, 50, 125, 138 }, size = 40, emblem = ghost.portrait(1, 0.8) },
  ui.surround(),
}

return {
  file = "screens/final/final",
  clips = { { prefix = "fin", timeline = totals, file = "screens/final/final.amf" } },
  textures = ui.withIris {},
}
