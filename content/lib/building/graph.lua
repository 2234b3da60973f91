-- The walk graph of a measured plan: one line of edges along each floor, joined by doorways and stairs.

local shape = require "lib.building.shape"

local graph = {}

-- How far from the end wall a floor stops, by what is in that wall.
local MARGINS = { wall = 45, doorway = 45, exit = 30, window = 26 }
local HATCH_DEPTH, EXIT_START, EXIT_LENGTH = 50, 60, 160
-- Only someone within 80 of a window leaps from it. People make for each edge of a room equally often, so short
-- edges there bring them close enough.
local BY_THE_WINDOW = { 15, 30, 45 }

function graph.of(plan)
  local nodes, verts, floors, pinned = {}, {}, {}, {}

  local function node(roomID, x, y, part)
    nodes[#nodes + 1] = { index = #nodes + 1, room = roomID, x = x, y = y, where = part.where }
    return nodes[#nodes]
  end
  local function join(a, b, type) verts[#verts + 1] = { a, b, type = type } end
  local function onFloor(room, x)
    floors[room.id] = floors[room.id] or {}
    floors[room.id][x] = floors[room.id][x] or node(room.id, x, room.floor, room)
    return floors[room.id][x]
  end
  local function atEnd(room, side)
    local margin = MARGINS[room.ends[side] or "wall"]
    if room.walk then return onFloor(room, room.left + room.walk[side == "left" and 1 or 2]) end
    return onFloor(room, side == "left" and room.left + margin or room.right - margin)
  end
  -- The game knows a door by the ids of its two nodes.
  local function door(a, b, part)
    shape.check(not a.id and not b.id, part, "two doors cannot share a node")
    a.id, b.id = part.door[1], part.door[2]
    pinned[a.id], pinned[b.id] = true, true
    join(a, b, "door")
  end

  for _, room in ipairs(plan.rooms) do
    atEnd(room, "left")
    atEnd(room, "right")
  end
  for _, way in ipairs(plan.doorways or {}) do
    local left, right = atEnd(way.left, "right"), atEnd(way.right, "left")
    if way.door then door(left, right, way) else join(left, right, "floor") end
  end
  for _, stairs in ipairs(plan.stairs or {}) do
    local below
    for at, point in ipairs(stairs.points) do
      local above = point.room and onFloor(point.room, point.x) or node(-1, point.x, point.y, stairs)
      if stairs.door and at == #stairs.points then
        local underHatch = node(-1, point.x, point.y + HATCH_DEPTH, stairs)
        join(below, underHatch, stairs.kind)
        door(underHatch, above, stairs)
      elseif below then
        join(below, above, stairs.kind)
      end
      below = above
    end
  end
  for _, window in ipairs(plan.windows or {}) do
    local sill = atEnd(window.room, window.side)
    sill.window = true
    for _, gap in ipairs(BY_THE_WINDOW) do onFloor(window.room, sill.x - window.outward * gap) end
  end

  -- Nodes on the way out belong to no room; only the last, level edge is the exit itself.
  for _, exit in ipairs(plan.exits or {}) do
    local last = atEnd(exit.room, exit.side)
    local way = exit.via or { { exit.room[exit.side] + exit.outward * EXIT_START, exit.room.floor } }
    for at, point in ipairs(way) do
      local onward = node(at == #way and 0 or -1, point[1], point[2], exit)
      if at == 1 and exit.door then door(last, onward, exit) else join(last, onward, "floor") end
      last = onward
    end
    join(last, node(0, last.x + exit.outward * EXIT_LENGTH, last.y, exit), "floor")
  end

  for _, room in ipairs(plan.rooms) do
    local last
    for _, onward in pairs(floors[room.id]) do
      if last then join(last, onward, "floor") end
      last = onward
    end
  end

  local free = 0
  for _, each in ipairs(nodes) do
    while not each.id do
      free = free + 1
      each.id = not pinned[free] and free or nil
    end
  end
  return { nodes = nodes, verts = verts }
end

return graph
