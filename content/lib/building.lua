-- A building, from its plan: the walk graph, the physics and the drawing all follow from the same few
-- numbers. See content/README.md for the plan's fields.

local cast = require "lib.building.cast"
local graph = require "lib.building.graph"
local object = require "lib.object"
local scenery = require "lib.building.scenery"
local shape = require "lib.building.shape"

local building = {}

--- Notes the line that describes a part of a plan, so that a fault in it can be pointed at.
local function part(description)
  description.where = here(2)
  return description
end

building.plan, building.room, building.doorway, building.stairs = part, part, part, part

--- The kind of object that an entry of a room's `objects` names, and where it is in the building.
function building.objectAt(plan, room, entry)
  local home, name = entry[1]:match("^(.-)/?([^/]*)$")
  local script = ("town/buildings/%s/objects/%s.lua"):format(home == "" and plan.name or home, name)
  shape.check(exists(script), room, "there is no %s", script)
  shape.check(entry[2] > 0 and entry[2] < room.width, room, "%s is outside the room", name)
  return require(script), room.left + entry[2], entry[3] == "ceiling" and room.top or room.floor + (entry[3] or 0)
end

--- The kinds of object in a building in order of id, each with its `places`.
local function placedObjects(plan)
  local kinds = {}
  for _, room in ipairs(plan.rooms) do
    local easyScare = false
    for _, entry in ipairs(room.objects or {}) do
      local kind, x, y = building.objectAt(plan, room, entry)
      if not kind.places then kind.places, kinds[#kinds + 1] = {}, kind end
      table.insert(kind.places, { room = room.id, x = x, y = y })
      easyScare = easyScare or kind.move or kind.powers[1].level == 0
    end
    shape.check(easyScare or not room.objects or not plan.exits, room,
      "a room that people visit needs a power of level 0 or an object that moves")
  end
  table.sort(kinds, function(a, b) return a.id < b.id end)
  return kinds
end

--- One of the building's atlases, for the bake: "Back", "Midd" or "Fore", or "Only" when it has just one.
function building.atlas(path, which)
  local plan = shape.of(path)
  local atlas = { file = plan.folder .. "/" .. plan.name .. (which == "Only" and "Fore" or which),
                  clips = {}, textures = {} }
  local function add(layer, prefix, timeline)
    if timeline then table.insert(atlas.clips, { prefix = prefix, timeline = timeline, keep = plan.name .. "/" .. layer }) end
  end

  if which == "Back" or which == "Only" then add("rooms", "r", scenery.rooms(plan)) end
  if which == "Midd" or which == "Only" then
    add("specials", "s", cast.specials(plan))
    for _, kind in ipairs(placedObjects(plan)) do atlas.textures["u" .. kind.id] = object.still(kind) end
  end
  if which == "Fore" or which == "Only" then
    add("far", "b", scenery.behind(plan, "far"))
    add("back", "b", scenery.behind(plan, "back"))
    add("doors", "d", scenery.doors(plan))
    add("foreground", "f", scenery.foreground(plan))
    add("walls", "w", scenery.walls(plan))
    add("animalsBack", "ab", cast.animals(plan, true))
    add("animalsFront", "af", cast.animals(plan, false))
  end
  if plan.alsoInAtlas then plan.alsoInAtlas(atlas) end
  return atlas
end

--- The building's data, for the bake.
function building.data(path)
  local plan = shape.of(path)
  local data = graph.of(plan)
  data.name, data.where, data.rooms, data.walls, data.objects = plan.name, plan.where, {}, {}, {}

  local thick = shape.THINNEST_WALL
  for number, room in ipairs(plan.rooms) do
    data.rooms[number] = { { room.left, room.top, room.width, room.height } }
    -- Closed all round, doorways and all, so that an object stays in its room.
    local boxes = {
      { room.left - thick, room.floor, room.width + 2 * thick, thick },
      { room.left - thick, room.top - thick, room.width + 2 * thick, thick },
      { room.left - thick, room.top, thick, room.height }, { room.right, room.top, thick, room.height },
    }
    for _, shelf in ipairs(room.shelves or {}) do
      boxes[#boxes + 1] = { room.left + shelf[1], room.floor + shelf[3], shelf[2] - shelf[1], shape.SHELF }
    end
    table.move(boxes, 1, #boxes, #data.walls + 1, data.walls)
  end

  for number, kind in ipairs(placedObjects(plan)) do
    data.objects[number] = object.data(kind)
    data.objects[number].places, data.objects[number].script = kind.places, kind.script
  end
  return data
end

--- Where the plan and the objects of its data are written, for the bake's checks to point at.
function building.sources(path)
  local plan = shape.of(path)
  return { where = plan.where, objects = placedObjects(plan) }
end

return building
