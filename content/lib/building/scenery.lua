-- The painted layers of a building. From the back: far, (back stairs' walkers), back, (front stairs'
-- walkers), rooms, (objects and people), doors, foreground, (ghosts), walls.

local clip = require "lib.clip"
local joinery = require "lib.building.joinery"
local rig = require "lib.rig"
local shape = require "lib.building.shape"
local svg = require "lib.svg"

local scenery = {}

local DOOR_FRAMES, DOOR_OPEN = 30, 15

local function outsideOf(plan)
  plan.outside = plan.outside or svg.load(plan.folder .. "/outside.svg")
  return plan.outside
end

local function outside(plan, id)
  local piece = outsideOf(plan).pieces[id]
  return piece and svg.markup(piece) or ""
end

local function outline(room, margin)
  return ("M%g %gh%gv%gh%gz"):format(room.left - margin, room.top - margin, room.width + 2 * margin,
    room.height + 2 * margin, -room.width - 2 * margin)
end

local clips = 0
local function clipped(markup, path)
  clips = clips + 1
  return svg.format('<clipPath id="cut$n"><path d="$d" clip-rule="evenodd"/></clipPath><g clip-path="url(#cut$n)">',
    { n = clips, d = path }) .. markup .. "</g>"
end

--- A room's own drawing: its furniture, and its piece "front", which stays before people on stairs.
local function furniture(plan, room)
  local path = ("%s/rooms/%s.svg"):format(plan.folder, room.name)
  if not exists(path) then return "", "" end
  local drawing = svg.load(path)
  local front = drawing.pieces.front
  if front then front.hidden = true end
  local placed = ('<g transform="translate(%g %g)">'):format(room.left, room.floor)
  return placed .. svg.markup(drawing) .. "</g>", front and placed .. svg.markup(front) .. "</g>" or ""
end

local function interior(plan, room, margin)
  local inside = (room.wall and joinery.wallpaper(room) or "") .. furniture(plan, room) .. joinery.shelves(room)
    .. joinery.light(room)
  return room.wall and clipped(inside, outline(room, margin)) or inside
end

local function stairsOf(plan, kind, draw)
  local markup = ""
  for _, stairs in ipairs(plan.stairs or {}) do
    if stairs.kind == kind and stairs.drawn ~= false then markup = markup .. draw(stairs) end
  end
  return markup
end

local function layerOf(markup, extra)
  return markup ~= "" and clip.group { svg.picture(markup), extra }
end

--- "far" or "back": the rooms that stairs pass through, and those stairs.
function scenery.behind(plan, layer)
  local markup = layer == "back" and outside(plan, layer) or ""
  for _, room in ipairs(plan.rooms) do
    if room.layer == layer then
      markup = markup .. (room.wall and "" or clipped(outside(plan, "shell"), outline(room, 2))) .. interior(plan, room, 3)
    end
  end
  if layer == "back" then
    return layerOf(markup .. stairsOf(plan, "back", joinery.banister) .. stairsOf(plan, "front", joinery.steps))
  end
  local near, distance = layerOf(markup .. stairsOf(plan, "back", joinery.steps)), outside(plan, layer)
  if distance == "" then return near end
  -- Sea and earth are wide and dim: with fewer pixels they look the same and take half the memory.
  return clip.group { svg.picture(distance, { resolution = 1 }), near and near.frames[1] }
end

function scenery.rooms(plan)
  local shell, holes, inside, trim = outside(plan, "shell"), "M-9000-9000H9000V9000H-9000z", "", ""
  for _, room in ipairs(plan.rooms) do
    if room.wall then shell = shell .. joinery.masonry(plan, room) end
    if room.layer == "rooms" then inside = inside .. interior(plan, room, 0) else holes = holes .. outline(room, 0) end
    if room.boards ~= false then trim = trim .. joinery.floor(room) end
    trim = trim .. select(2, furniture(plan, room))
  end
  for _, way in ipairs(plan.doorways or {}) do
    if way.drawn ~= false then trim = trim .. joinery.opening(way.left, way.left.right, way.right.left - way.left.right) end
  end
  for _, exit in ipairs(plan.exits or {}) do
    if exit.drawn ~= false then trim = trim .. joinery.opening(exit.room, exit.room[exit.side], exit.outward * shape.WALL) end
  end
  return layerOf(clipped(shell, holes) .. inside .. trim .. stairsOf(plan, "front", joinery.banister)
    .. stairsOf(plan, "ladder", joinery.ladder) .. outside(plan, "trim"), plan.overRooms and plan.overRooms())
end

function scenery.walls(plan)
  local markup = outside(plan, "walls")
  for _, window in ipairs(plan.windows or {}) do
    if window.drawn ~= false then markup = markup .. joinery.window(window) end
  end
  return layerOf(markup)
end

function scenery.foreground(plan)
  local piece, motion = outsideOf(plan).pieces.foreground, plan.foreground or { length = 1, play = {} }
  return piece and rig.loop(piece, motion.length, motion.play, { where = plan.where })
end

--- A door is seen only while it stands open: its leaf swings out of the wall, or a hatch's tips up.
function scenery.doors(plan)
  local leaves, layers = svg.load "lib/building/doors.svg", {}
  local function add(part, x, y, poseAt)
    local leaf = svg.picture(svg.piece(leaves, part.leaf or "wood"))
    local swing = clip.sequence(DOOR_FRAMES, function(frame)
      local open = 1 - (math.abs(frame - DOOR_OPEN) / DOOR_OPEN) ^ 2
      return clip.place(leaf, poseAt(open))
    end)
    layers[#layers + 1] = clip.place(swing, { name = ("door_%d_%d"):format(part.door[1], part.door[2]), x = x, y = y })
  end

  for _, way in ipairs(plan.doorways or {}) do
    if way.door then add(way, way.right.left - 6, way.left.floor, function(open) return { sx = open } end) end
  end
  for _, exit in ipairs(plan.exits or {}) do
    if exit.door then
      add(exit, exit.room[exit.side] + exit.outward * 18, exit.room.floor, function(open) return { sx = exit.outward * open } end)
    end
  end
  for _, stairs in ipairs(plan.stairs or {}) do
    local top = stairs.points[#stairs.points]
    if stairs.door then add(stairs, top.x + 36, top.y, function(open) return { r = 100 * open } end) end
  end
  return #layers > 0 and clip.group(layers)
end

return scenery
