-- A possessable object: its still picture, its possessed animation and its data. See content/README.md.

local clip = require "lib.clip"
local motion = require "lib.motion"
local rig = require "lib.rig"
local svg = require "lib.svg"
local track = require "lib.track"

local object = {}

local MOVE_TYPES = { slide = 1, float = 2, swing = 3 }

-- What the head-up display has room for.
local LONGEST_NAME, LONGEST_CAPTION, LEVEL_SPACING, HIGHEST_LEVEL = 20, 14, 20, 90

local FACE_RADIUS = 20
-- The game holds the ghost this far right of and below the origin of the face.
local FACE_OFFSET = 10
-- Stills lie on whole pixels of the half-size textures, as the pieces of the animation do.
local PIXEL_GRID = 4 / 3
-- The rays are gone this many frames after the strike. They start round the art as it is at the strike and
-- just after, and fly behind whatever grows after that.
local RAY_LIFE, RAY_BOX_FRAMES = 10, 2
-- A full ray at its longest, and how far inside the walls of its room a ray ends.
local RAY_LENGTH, RAY_MARGIN = 22, 8
-- Seven rays, in a fan over the top where there is room, and where not, round the sides (0 is up).
local RAY_COUNT, RAY_LEAST, RAY_ANGLES = 7, 3, { 0, -27, 27, -54, 54, -81, 81, -108, 108, -135, 135 }
-- The sizes of ray, tried in turn until one makes an even fan of at least the least: how large against the
-- full ray, how far clear of the art it starts, the least flight worth showing where its room stops it
-- sooner, and the most. Where not even the smallest makes an even fan, as many lone rays to the open side.
local RAY_SIZES = {
  { size = 1, gap = 14, shortest = 16, flight = 44 },
  { size = 0.6, gap = 6, shortest = 8, flight = 24 },
  { size = 0.45, gap = 4, shortest = 5, flight = 14 },
}
-- The flight of a full ray, which its timing is drawn for.
local RAY_FLIGHT = RAY_SIZES[1].flight

local function check(condition, part, message, ...)
  if not condition then error(part.where .. ": " .. message:format(...), 0) end
end

--- One power: name, level, strength, volume, sound, strike and length (frames), and play (tracks).
function object.power(power)
  power.where = here(2)
  for _, field in ipairs { "name", "level", "strength", "sound", "strike", "length", "play" } do
    check(power[field], power, "a power needs `%s`", field)
  end
  check(#power.name <= LONGEST_CAPTION, power, "a power's name has at most %d letters", LONGEST_CAPTION)
  check(power.level <= HIGHEST_LEVEL, power, "a power's level is at most %d", HIGHEST_LEVEL)
  check(power.strike > 2 and power.strike < power.length, power, "the strike must lie inside the animation")
  return power
end

--- The object that a script describes: id, name, powers, and optionally move and body.
function object.define(kind)
  kind.where = here(2)
  kind.script = kind.where:match("^(.*):")
  check(kind.id and kind.name and kind.powers, kind, "an object needs `id`, `name` and `powers`")
  check(#kind.name <= LONGEST_NAME, kind, "an object's name has at most %d letters", LONGEST_NAME)
  check(#kind.powers <= (kind.move and 2 or 3), kind, "an object has at most three powers, or two if it moves")
  check(kind.move or #kind.powers > 0, kind, "an object needs a power or a way to move")
  for at = 2, #kind.powers do
    check(kind.powers[at].level >= kind.powers[at - 1].level + LEVEL_SPACING, kind.powers[at],
      "a power's level is at least %d above the one before, or their captions collide", LEVEL_SPACING)
  end
  local move = kind.move
  check(not move or MOVE_TYPES[move.type], kind, 'a move\'s type is "slide", "float" or "swing"')
  check(not move or move.strength and move.sound and move.length and move.play, kind,
    "a move needs `strength`, `sound`, `length` and `play`")
  return kind
end

--- Every object of the town, in order of id.
function object.all()
  local kinds = {}
  for _, path in ipairs(sources("town/buildings", ".lua")) do
    if path:find("/objects/") then kinds[#kinds + 1] = require(path) end
  end
  table.sort(kinds, function(a, b) return a.id < b.id end)
  for at = 2, #kinds do check(kinds[at].id ~= kinds[at - 1].id, kinds[at], "%s has this id too", kinds[at - 1].script) end
  return kinds
end

local function drawingOf(kind)
  if not kind.drawing then
    kind.drawing = svg.beside(kind.script)
    local face = kind.drawing.pieces.face
    check(face and face.attributes.r, kind.drawing, 'an object needs <circle id="face" cx cy r/> for the ghost')
    face[1] = nil -- The circle only marks the place.
  end
  return kind.drawing
end

--- The picture of the object at rest, with its `area` and its ink `bounds`.
function object.still(kind)
  if not kind.still then
    local still = svg.picture(drawingOf(kind))
    local box = svg.bounds(still)
    local function line(value, margin) return (value // PIXEL_GRID + margin) * PIXEL_GRID end
    local left, top = line(box.x, -1), line(box.y, -1)
    still.area = { left, top, line(box.x + box.width, 2) - left, line(box.y + box.height, 2) - top }
    still.bounds, kind.still = box, still
  end
  return kind.still
end

local function faceSlot(kind)
  local faces = require "town.ghost.faces"
  local frames = clip.sequence(#faces.ghosts, function(number)
    return clip.place(faces.ghosts[number], { x = FACE_OFFSET, y = FACE_OFFSET })
  end)
  local own = clip.place(frames, { name = "$face", x = -FACE_OFFSET, y = -FACE_OFFSET })
  local size = { s = drawingOf(kind).pieces.face.attributes.r / FACE_RADIUS }
  return function(pose)
    if not pose.mood or pose.mood == "own" then return clip.place(own, size) end
    check(faces.moods[pose.mood], kind, "there is no mood '%s'", pose.mood)
    return clip.place({ clip.place(own, { s = 0 }), faces.moods[pose.mood] }, size)
  end
end

local function pathTo(piece, id, path)
  path[#path + 1] = piece
  if piece.id == id then return path end
  for _, inner in ipairs(piece) do
    if inner.id and pathTo(inner, id, path) then return path end
  end
  path[#path] = nil
end

-- Whether a piece shows on a frame, with all the pieces round it.
local function showing(path, players, frame)
  for depth, piece in ipairs(path) do
    local seen = false
    for _, pose in ipairs(players[piece.id] and players[piece.id](frame) or { {} }) do
      local shown = pose.show
      if shown == nil then shown = depth == 1 or not piece.hidden end
      seen = seen or shown and (pose.a or 1) > 0 and (pose.s or 1) ~= 0
    end
    if not seen then return false end
  end
  return true
end

-- A function that hides the ghost's face on the frames where a creature with a face of its own shows.
local function ownFaces(drawing, power)
  local shows = {}
  for id, piece in next, drawing.pieces do
    if piece.attributes["own-face"] then
      local path = pathTo(drawing, id, {})
      local players = {}
      for _, on in ipairs(path) do
        if power.play[on.id] then
          players[on.id] = track.compile(power.play[on.id], power.length, function(message)
            error(("%s: track '%s': %s"):format(power.where, on.id, message), 0)
          end)
        end
      end
      shows[#shows + 1] = function(frame) return showing(path, players, frame) end
    end
  end
  if #shows == 0 then return nil end
  return function(frame)
    for _, shown in ipairs(shows) do
      if shown(frame) then return { show = false } end
    end
  end
end

-- The box round all that is drawn, the ghost's face included, at the strike and just after.
local function strikeBox(drawing, tracks, power, still)
  local own = {}
  for id, source in next, tracks do
    if id == "all" or drawing.pieces[id] then own[id] = source end
  end
  local face = svg.picture(('<circle r="%s"/>'):format(drawing.pieces.face.attributes.r))
  local poser = rig.poser(drawing, own, { slots = { face = face }, restAt = power.length, where = power.where })
  local left, top, right, bottom = math.huge, math.huge, -math.huge, -math.huge
  for frame = power.strike, math.min(power.strike + RAY_BOX_FRAMES, power.length), 2 do
    local parts = {}
    for _, layer in ipairs(poser(frame)) do
      if layer.picture then
        parts[#parts + 1] = ('<g transform="matrix(%.6g %.6g %.6g %.6g %.6g %.6g)">%s</g>'):format(
          layer.matrix[1], layer.matrix[2], layer.matrix[3], layer.matrix[4], layer.matrix[5], layer.matrix[6],
          layer.picture.svg)
      end
    end
    -- What is painted: a stretched line's ink box would reach to wherever its origin has gone.
    local x, y, width, height = paintedBounds(table.concat(parts))
    if width > 0 and height > 0 then
      left, top = math.min(left, x), math.min(top, y)
      right, bottom = math.max(right, x + width), math.max(bottom, y + height)
    end
  end
  if left > right then return still end
  return { x = left, y = top, width = right - left, height = bottom - top }
end

--- The rooms where the object stands, as boxes round its origin, from every building's plan. One that slides
--- or floats is measured from where it starts: that is where it is seen most, and wherever it is pushed to,
--- its rays reach no further past a wall than rays that ignored the walls would.
local function roomsAround(kind)
  local home, name = kind.script:match("^town/buildings/(.-)/objects/(.-)%.lua$")
  local rooms = {}
  if not home then return rooms end
  for _, path in ipairs(sources("town/buildings", "/plan.lua")) do
    local building = path:match("^town/buildings/(.-)/plan%.lua$")
    for _, room in ipairs(require(path).rooms) do
      for _, entry in ipairs(room.objects or {}) do
        local entryHome, entryName = entry[1]:match("^(.-)/?([^/]*)$")
        if entryName == name and (entryHome == "" and building or entryHome) == home then
          local top = room.floor - room.height
          local y = entry[3] == "ceiling" and top or room.floor + (entry[3] or 0)
          rooms[#rooms + 1] = { left = -entry[2], top = top - y, right = room.right - room.left - entry[2],
                                bottom = room.floor - y }
        end
      end
    end
  end
  return rooms
end

--- Whether (x, y) is in every one of the rooms, at least `margin` inside its walls.
local function inside(rooms, x, y, margin)
  for _, room in ipairs(rooms) do
    if x < room.left + margin or x > room.right - margin or y < room.top + margin or y > room.bottom - margin then
      return false
    end
  end
  return true
end

--- How far one can go from (x, y) along (dx, dy) before leaving one of the rooms.
local function reachInside(rooms, x, y, dx, dy)
  local function across(from, along, low, high)
    if along > 1e-9 then return (high - from) / along end
    if along < -1e-9 then return (low - from) / along end
    return math.huge
  end
  local reach = math.huge
  for _, room in ipairs(rooms) do
    reach = math.min(reach, across(x, dx, room.left, room.right), across(y, dy, room.top, room.bottom))
  end
  return reach
end

--- A power's own tracks, and what every power shares: the face screws up and then glares, and rays fly
--- out from clear of the art, behind it, and stay in the object's room.
local function tracksOf(power, drawing, still, rooms)
  local strike = power.strike
  local calm = math.max(strike + 4, power.length - 8)
  local tracks = {}
  for id, track in next, power.play do tracks[id] = track end
  local face = { { { math.max(2, strike - 8), mood = "squint" }, { strike, mood = power.mood or "fierce" },
                  { calm, mood = "own" } } }
  face[#face + 1] = tracks.face
  face[#face + 1] = ownFaces(drawing, power)
  tracks.face = face
  if power.rays ~= false and not tracks.ray then
    local box = strikeBox(drawing, tracks, power, still)
    local middleX, middleY = box.x + box.width / 2, box.y + box.height / 2
    -- Out along each ray to the edge of the box, then on by the gap, in a fan over the top. Where that would
    -- carry a ray through a wall or the ceiling into the next room, it flies less far; where it would have
    -- no room at all to fly clear of the art, the fan goes on round the sides instead.
    local function rayAt(angle, size)
      local x, y = math.sin(math.rad(angle)), -math.cos(math.rad(angle))
      local edge = math.min(math.abs(x) > 1e-9 and box.width / 2 / math.abs(x) or math.huge,
                            math.abs(y) > 1e-9 and box.height / 2 / math.abs(y) or math.huge)
      local start = edge + size.gap
      local flight = math.min(size.flight,
                              reachInside(rooms, middleX, middleY, x, y) - RAY_LENGTH * size.size - RAY_MARGIN - start)
      -- Where the box reaches out of the room, its middle may too, and a ray must not start out there.
      local fits = flight >= size.shortest and inside(rooms, middleX + x * start, middleY + y * start, RAY_MARGIN)
      return fits and { angle = angle, x = x, y = y, start = start, flight = flight, size = size.size } or nil
    end
    -- The fan stays even: a ray to one side goes only with its mirror.
    local function fan(size)
      local rays, single = {}, {}
      for _, angle in ipairs(RAY_ANGLES) do
        if angle == 0 then
          rays[#rays + 1] = rayAt(0, size)
        elseif angle > 0 then
          local ray, mirror = rayAt(angle, size), rayAt(-angle, size)
          if ray and mirror and #rays + 2 <= RAY_COUNT then
            rays[#rays + 1], rays[#rays + 2] = ray, mirror
          else
            single[#single + 1], single[#single + 2] = ray or mirror, ray and mirror
          end
        end
      end
      return rays, single
    end
    -- Too few for an even fan, and smaller rays make a bigger one; failing all, lone rays to one side.
    local rays, single = fan(RAY_SIZES[1])
    for number = 2, #RAY_SIZES do
      if #rays >= RAY_LEAST then break end
      local more, moreSingle = fan(RAY_SIZES[number])
      if #more > #rays then rays, single = more, moreSingle end
    end
    if #rays == 0 then
      for number = 1, math.min(RAY_LEAST, #single) do rays[number] = single[number] end
    end
    table.sort(rays, function(a, b) return a.angle < b.angle end)
    tracks.ray = #rays > 0 and motion.copies(#rays, function(number)
      local ray = rays[number]
      local function at(share, key)
        key.x = middleX + ray.x * (ray.start + share * ray.flight)
        key.y = middleY + ray.y * (ray.start + share * ray.flight)
        return key
      end
      return { at(0, { strike, r = ray.angle, sy = 0.5 * ray.size, show = true, z = -1, ease = "snap" }),
               at(20 / RAY_FLIGHT, { strike + 4, sy = 1.1 * ray.size, ease = "out" }),
               at(1, { strike + RAY_LIFE, sy = 0.1 * ray.size, show = false }) }
    end) or nil
  end
  return tracks
end

local function animationOf(kind)
  local drawing, box = drawingOf(kind), object.still(kind).bounds
  local slots = { face = faceSlot(kind) }
  local glow = clip.place(svg.picture('<circle r="50" fill="url(#glow)"/>'), {
    x = box.x + box.width / 2, y = box.y + box.height / 2, sx = box.width / 80 + 0.5, sy = box.height / 80 + 0.5,
  })
  local function pose(label, inner)
    return { label, clip.place(inner, { name = "inner" }) }
  end

  local atRest = rig.poser(drawing, {}, { slots = slots, behind = glow })(1)
  local still = clip.group(atRest)
  local poses = { pose("unhaunted", still), pose("still", still) }
  if kind.move then
    local moving = rig.loop(drawing, kind.move.length, kind.move.play, { slots = slots, behind = glow, where = kind.where })
    poses[#poses + 1] = pose("move", moving)
  end
  local rooms = roomsAround(kind)
  for number, power in ipairs(kind.powers) do
    local poser = rig.poser(drawing, tracksOf(power, drawing, box, rooms), { slots = slots, behind = glow, restAt = power.length, where = power.where })
    poses[#poses + 1] = pose("haunt" .. number, clip.sequence(power.length, function(frame)
      return frame < power.length and poser(frame) or atRest
    end))
  end
  return clip.labelled(poses)
end

--- The boxes { x, y, width, height } of the body: the object's own, or one round its picture.
local function bodyOf(kind)
  if kind.body then return type(kind.body[1]) == "table" and kind.body or { kind.body } end
  local box, moveType = object.still(kind).bounds, kind.move and kind.move.type
  if moveType == "swing" then
    -- Hung off centre, it would not stay as it is drawn.
    local half = math.max(-box.x, box.x + box.width)
    return { { -half, box.y, 2 * half, box.height } }
  end
  return { { box.x, box.y, box.width, moveType and -box.y or box.height } }
end

--- What a building's data says of the object.
function object.data(kind)
  local move, powers = kind.move or {}, {}
  for number, power in ipairs(kind.powers) do
    powers[number] = { where = power.where, name = power.name, level = power.level, strength = power.strength,
                       volume = power.volume or 0, sound = power.sound, length = power.length,
                       soundDelay = 2 * (power.strike - 1) }
  end
  return {
    where = kind.where, id = kind.id, corner = object.still(kind).area, body = bodyOf(kind), powers = powers,
    moveType = MOVE_TYPES[move.type] or 0, moveStrength = move.strength or 0, moveSound = move.sound or "",
    solid = move.type == "slide" or move.type == "float",
  }
end

--- The object's atlas, for the bake.
function object.atlas(script)
  local kind = require(script)
  return { file = "town/hauntables/haunt" .. kind.id,
           clips = { { prefix = "h", timeline = animationOf(kind), keep = script, where = kind.where } } }
end

return object
