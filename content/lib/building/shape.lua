-- Reads a plan and works out, in the building's coordinates, what the graph and the scenery both need.

local shape = {}

shape.WALL = 24          -- as drawn round every room
shape.THINNEST_WALL = 20 -- between two rooms
shape.SHELF = 8
shape.DOORWAY = 196      -- its height

local MOST_ROOMS, HEADROOM = 10, 150
local STAIRS_KINDS = { front = true, back = true, ladder = true }

function shape.check(condition, part, message, ...)
  if not condition then error(part.where .. ": " .. message:format(...), 0) end
  return condition
end

--- The room of a plan that `part` names.
function shape.room(plan, name, part)
  return shape.check(plan.named[name], part, "there is no room '%s'", name)
end

local function measureRooms(plan)
  shape.check(#plan.rooms <= MOST_ROOMS, plan, "a building has at most %d rooms", MOST_ROOMS)
  plan.named = {}
  for id, room in ipairs(plan.rooms) do
    shape.check(room.left and room.right and room.floor and room.height, room, "a room needs left, right, floor and height")
    room.id, room.name, room.width, room.top = id, room[1], room.right - room.left, room.floor - room.height
    room.layer, room.ends = "rooms", {}
    for _, other in pairs(plan.named) do
      local gap = math.max(room.left - other.right, other.left - room.right, room.top - other.floor, other.top - room.floor)
      shape.check(gap >= shape.THINNEST_WALL, room, "this room must be at least %d from '%s'", shape.THINNEST_WALL, other.name)
    end
    shape.check(room.name and not plan.named[room.name], room, "a room needs a name of its own")
    plan.named[room.name] = room
  end
end

local function measureOpenings(plan)
  local function open(room, side, kind, part)
    shape.check(side == "left" or side == "right", part, 'a side is "left" or "right"')
    shape.check(not room.ends[side], part, "the %s end of '%s' has an opening already", side, room.name)
    room.ends[side] = kind
  end
  for _, way in ipairs(plan.doorways or {}) do
    way.left, way.right = shape.room(plan, way[1], way), shape.room(plan, way[2], way)
    shape.check(way.left.right < way.right.left, way, "name the left room first")
    open(way.left, "right", "doorway", way)
    open(way.right, "left", "doorway", way)
  end
  for _, kind in ipairs { "window", "exit" } do
    for _, way in ipairs(plan[kind .. "s"] or {}) do
      way.where = plan.where
      way.room, way.side = shape.room(plan, way[1], plan), way[2]
      way.outward = way.side == "left" and -1 or 1
      open(way.room, way.side, kind, plan)
    end
  end
end

--- People on stairs are drawn behind the rooms, so the rooms they pass must be drawn further back still.
local function sinkRoomsBehind(plan, stairs)
  for at = 2, #stairs.points do
    local a, b = stairs.points[at - 1], stairs.points[at]
    for _, room in ipairs(plan.rooms) do
      local passes = math.max(a.x, b.x) > room.left and math.min(a.x, b.x) < room.right
        and math.max(a.y, b.y) > room.top and math.min(a.y, b.y) - HEADROOM < room.floor
      if passes and room.layer ~= "far" then room.layer = stairs.kind == "back" and "far" or "back" end
    end
  end
end

local function measureStairs(plan)
  for _, stairs in ipairs(plan.stairs or {}) do
    stairs.kind = stairs.kind or "front"
    shape.check(STAIRS_KINDS[stairs.kind], stairs, 'a kind of stairs is "front", "back" or "ladder"')
    local function foot(place)
      local room = shape.room(plan, place[1], stairs)
      shape.check(place[2] > 0 and place[2] < room.width, stairs, "these stairs end outside '%s'", room.name)
      return { room = room, x = room.left + place[2], y = room.floor }
    end
    stairs.points = { foot(stairs.from) }
    for _, landing in ipairs(stairs.via or {}) do table.insert(stairs.points, { x = landing[1], y = landing[2] }) end
    table.insert(stairs.points, foot(stairs.to))
    shape.check(stairs.points[1].y > stairs.points[#stairs.points].y, stairs, "stairs go `from` below `to` above")
    if stairs.kind ~= "ladder" then sinkRoomsBehind(plan, stairs) end
  end
end

--- The plan at `path`, measured.
function shape.of(path)
  local plan = require(path)
  plan.folder, plan.name = path:match("^(.*/(.-))/plan%.lua$")
  measureRooms(plan)
  measureOpenings(plan)
  measureStairs(plan)
  return plan
end

return shape
