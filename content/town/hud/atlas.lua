-- The head-up display. Its captions come from the objects' own scripts.

local clip = require "lib.clip"
local ghosts = require "town.ghost.names"
local object = require "lib.object"
local svg = require "lib.svg"
local ui = require "lib.ui"

local function drawing(bellColour) return svg.load("town/hud/hud.svg", { bell = bellColour }).pieces end
local pieces, unlit = drawing "brass", drawing "#43367a"
local objects = object.all()

local MOST_PEOPLE, BELLS, LAST_OBJECT = 20, 10, 141
-- The frames of "action" at which each run of captions starts.
local NEAR_GHOST, OVER_OBJECT, INSIDE_OBJECT = 20, 40, 181
local ACTION_X, BAR_LEFT, BAR_WIDTH = -595, -385, 1496 / 1.5

local function top()
  local count = clip.sequence(MOST_PEOPLE + 1, function(frame)
    return frame == 1 and clip.place(pieces.tick, { x = 8 }) or svg.text(tostring(frame - 1), { size = 23, colour = "lamp" })
  end)
  local function building(caption, name, x)
    return { ui.text(caption, x, -324, { size = 19, colour = ui.MUTED, align = "end" }),
             clip.place(count, { name = name, x = x + 10, y = -323 }) }
  end
  local bells = clip.sequence(BELLS, function(found)
    local row = {}
    for number = 1, BELLS do
      row[number] = clip.place(number <= found and pieces.bell or unlit.bell, { x = (number - 5.5) * 31, y = -334 })
    end
    return row
  end)
  return clip.group {
    pieces.topStrip, pieces.street,
    building("Museum", "museumLeft", -505), building("Hospital", "hospitalLeft", -280),
    building("Theatre", "theatreLeft", 312), building("Ship", "shipLeft", 518),
    clip.place(bells, { name = "bells" }), clip.place(clip.group(pieces.marker), { name = "ghost" }),
  }
end

--- What the possess key would do now.
local function action()
  local frames, verbs = {}, {}
  local key = clip.place(ui.glyph, { name = "key" })
  for _, verb in ipairs { "Moan", "Become", "Possess", "Leave" } do verbs[verb] = ui.text(verb, 24, -5, { size = 17, colour = ui.MUTED }) end
  local function caption(name, verbsByFrame, beside)
    local text = svg.text(name, { size = 18 })
    local fitted = clip.place(text, { x = 24, y = 16, sx = math.min(1, 178 / svg.bounds(text).width) })
    for frame, verb in pairs(verbsByFrame) do frames[frame] = { key, verbs[verb], fitted, beside } end
  end
  -- Away from any object there are no powers over the bar, which leaves room for its name.
  local barName = ui.text("Atmosphere", BAR_LEFT - ACTION_X + 2, 0, { size = 17, colour = ui.MUTED })
  for id, ghost in ipairs(ghosts) do caption(ghost[2], { [id] = "Moan", [NEAR_GHOST + id] = "Become" }, barName) end
  for _, kind in ipairs(objects) do caption(kind.name, { [OVER_OBJECT + kind.id] = "Possess", [INSIDE_OBJECT + kind.id] = "Leave" }) end
  return clip.sequence(INSIDE_OBJECT + LAST_OBJECT, function(frame) return frames[frame] or key end)
end

--- A power's slot: locked; the move entry, over the object and inside it; a power, over and inside.
local function slot()
  local names, known = { { "MOVE", svg.text("Move", { size = 18 }) } }, {}
  for _, kind in ipairs(objects) do
    for _, power in ipairs(kind.powers) do
      if not known[power.name] then
        local text = svg.text(power.name, { size = 18 })
        known[power.name] = true
        names[#names + 1] = { power.name, clip.place(text, { sx = math.min(1, 136 / svg.bounds(text).width) }) }
      end
    end
  end
  local nameText = clip.labelled(names)
  local function caption(x, y) return clip.place(nameText, { name = "nameText", x = x, y = y + 6 }) end
  -- Cheaper than a second, dimmer copy of every caption.
  local patch = svg.picture('<rect width="8" height="8" fill="ink" opacity=".55"/>', { area = { 0, 0, 8, 8 } })
  local function dim(x, y, width, height) return clip.place(patch, { x = x, y = y - height / 2, sx = width / 8, sy = height / 8 }) end

  local key, noKey = clip.place(ui.glyph, { name = "key", x = 15, s = 0.9 }), ui.unseen(ui.glyph, "key")
  -- The move entry has level 0, like many a power, so it sits on a tab above them.
  local move = { clip.place(pieces.moveTab, { x = 16, y = -42 }), noKey, caption(48, -42) }
  return clip.timeline {
    { clip.place(pieces.lock, { x = 15 }), noKey, caption(36, 0), dim(34, 0, 140, 26) },
    { move, dim(4, -42, 100, 22) },
    move,
    { key, caption(36, 0), dim(0, 0, 31, 31) },
    { key, caption(36, 0) },
  }
end

--- A lantern whose spirit wakes, grows and at last glares as the atmosphere thickens.
local function meter()
  local looks = { "asleep", "asleep", "awake", "awake", "gleeful", "gleeful", "wicked", "wicked" }
  return clip.sequence(#looks, function(frame)
    return { clip.place(pieces.shining, { s = frame / #looks }), pieces.lantern,
             clip.place({ pieces.flame, pieces[looks[frame]] }, { y = 17, s = 0.46 + 0.075 * frame }), pieces.lanternFoot }
  end)
end

local function bottom()
  local places, power = {}, slot()
  for id, name in ipairs { "Museum", "Hospital", "Clock tower", "Theatre", "Ship", "Lodge" } do
    places[id] = svg.text(name, { font = "title", size = 20, colour = "lamp", align = "middle" })
  end
  return clip.group {
    -- The game cuts the bar to length on its own quad, so nothing that comes and goes may be drawn before it.
    pieces.bottomStrip,
    clip.place(svg.picture(pieces.bar, { area = { 0, -4, BAR_WIDTH, 8 } }), { name = "bar", x = BAR_LEFT, y = 342 }),
    clip.place(clip.timeline(places), { name = "building", x = 552, y = 292 }),
    clip.place(meter(), { name = "atmosphere", x = 456, y = 272 }),
    clip.place(action(), { name = "action", x = ACTION_X, y = 324 }),
    clip.place(power, { name = "power1", x = BAR_LEFT, y = 317 }),
    clip.place(power, { name = "power2", x = BAR_LEFT, y = 317 }),
    clip.place(power, { name = "power3", x = BAR_LEFT, y = 317 }),
  }
end

--- Frame 1 is the full arrow, frame 10 none.
local function arrow(direction)
  local picture = svg.picture { pieces.arrowEdge, pieces.arrow }
  return clip.sequence(10, function(frame)
    local strength = (10 - frame) / 9
    return clip.place(picture, { x = direction * (570 + 36 * strength), sx = direction, a = strength })
  end)
end

local hud = clip.group {
  ui.surround(), clip.place(bottom(), { name = "bottom" }), clip.place(top(), { name = "top" }),
  clip.place(arrow(-1), { name = "arrowLeft" }), clip.place(arrow(1), { name = "arrowRight" }),
}

return {
  file = "town/hud/hud",
  clips = { { prefix = "hud", timeline = hud, file = "town/hud/hud.amf" } },
  textures = ui.withIris {},
}
