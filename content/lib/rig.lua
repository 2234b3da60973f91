-- Animates the pieces of a drawing. A piece turns and scales about its `pivot="x y"`, or else about its
-- middle, and carries the pieces inside it along. The track `all` moves the whole, about the origin. A track
-- may also name a piece of lib/effects.svg, which is then drawn in front.

local clip = require "lib.clip"
local svg = require "lib.svg"
local track = require "lib.track"

local rig = {}

local effects = svg.load "lib/effects.svg"

-- Each step of a morph is a picture of its own.
local MORPH_STEPS = 6
local NUMBER = "%-?%d*%.?%d+"
local REST = { {} }

local function pivotOf(piece)
  if not piece.pivot then
    local x, y = (piece.attributes.pivot or ""):match("(%S+)[ ,]+(%S+)")
    if not x then
      x, y = middleOf(svg.markup(piece))
      x, y = piece.attributes.cx or x, piece.attributes.cy or y
    end
    piece.pivot = { tonumber(x), tonumber(y) }
  end
  return piece.pivot[1], piece.pivot[2]
end

local function morphPath(tag, amount, where)
  local shapes = { tag:match(' d="(.-)"'), tag:match(' to="(.-)"'), tag:match(' to2="(.-)"') }
  if not shapes[2] then return tag end
  local from = math.max(1, math.min(math.floor(amount) + 1, #shapes - 1))
  local share, nextTarget = math.min(amount, #shapes - 0.5) - (from - 1), shapes[from + 1]:gmatch(NUMBER)
  local uneven = where .. ": a path and what it morphs to must have the same commands"
  local path = shapes[from]:gsub(NUMBER, function(number)
    return (" %.5g"):format(number + ((nextTarget() or error(uneven, 0)) - number) * share)
  end)
  if nextTarget() then error(uneven, 0) end
  return (tag:gsub(' d=".-"', ' d="' .. path .. '"'))
end

local function morphed(picture, amount, where)
  local step = math.floor(amount * MORPH_STEPS + 0.5)
  if step == 0 or not picture.svg:find(' to="', 1, true) then return picture end
  picture.morphs = picture.morphs or {}
  picture.morphs[step] = picture.morphs[step] or {
    svg = picture.svg:gsub("<path .->", function(tag) return morphPath(tag, step / MORPH_STEPS, where) end),
  }
  return picture.morphs[step]
end

local function drawPiece(piece, poses, slots, parent, layers)
  for _, pose in ipairs(poses[piece.id] or REST) do
    local shown = pose.show
    if shown == nil then shown = not piece.hidden or piece == parent.root end
    local state = {
      matrix = parent.matrix, alpha = shown and parent.alpha * math.min(pose.a or 1, 1) or 0,
      morph = parent.morph + (pose.morph or 0), z = pose.z or parent.z,
    }
    if poses[piece.id] then state.matrix = clip.compose(clip.matrix(pose, pivotOf(piece)), parent.matrix) end

    local function add(content, matrix)
      for _, layer in ipairs(clip.place(content, { transform = matrix, a = state.alpha })) do
        -- A named timeline loses its frame when it leaves the tree, so it shrinks to nothing instead.
        if layer.name and layer.timeline then
          if layer.alpha < 0.5 then layer.matrix = { 0, 0, 0, 0, layer.matrix[5], layer.matrix[6] } end
          layer.alpha = 1
        end
        layer.z, layer.order = state.z, #layers
        if layer.alpha > 0 then layers[#layers + 1] = layer end
      end
    end

    local slot = slots[piece.id]
    if slot then
      local x, y = pivotOf(piece)
      add(type(slot) == "function" and slot(pose) or slot, clip.compose({ 1, 0, 0, 1, x, y }, state.matrix))
    else
      for _, inner in ipairs(piece) do
        if inner.id then
          drawPiece(inner, poses, slots, state, layers)
        elseif state.alpha > 0 then
          add(morphed(inner, state.morph, piece.where), state.matrix)
        end
      end
    end
  end
end

local function holds(piece, id)
  if piece.id == id then return true end
  for _, inner in ipairs(piece) do
    if inner.id and holds(inner, id) then return true end
  end
end

--- A function from a frame number to the layers of a drawing, or of one piece, under `tracks`: a table from
--- ids to tracks. Options: `restAt`, the frame by which keys ease back to rest; `slots`, a table from ids to
--- content (or a function of the pose that makes it) to put at a piece's pivot in place of the piece;
--- `behind`, content at the very back that goes where the whole goes.
function rig.poser(drawing, tracks, options)
  options = options or {}
  local players, borrowed = {}, {}
  for id, source in pairs(tracks) do
    local function fail(message)
      error(("%s: track '%s': %s"):format(options.where or drawing.where, id, message), 0)
    end
    if id ~= "all" and not holds(drawing, id) then
      borrowed[#borrowed + 1] = effects.pieces[id] or fail("the drawing has no such piece")
    end
    players[id] = track.compile(source, options.restAt, fail)
  end

  return function(frame)
    local poses, layers = {}, {}
    for id, play in next, players do poses[id] = play(frame) end
    for _, all in ipairs(poses.all or REST) do
      local whole = { root = drawing, matrix = clip.matrix(all), alpha = all.show == false and 0 or all.a or 1,
                      morph = all.morph or 0, z = 0 }
      for _, layer in ipairs(clip.place(options.behind, { transform = whole.matrix })) do
        layer.z, layer.order = -math.huge, #layers
        layers[#layers + 1] = layer
      end
      drawPiece(drawing, poses, options.slots or {}, whole, layers)
    end
    for _, effect in ipairs(borrowed) do
      drawPiece(effect, poses, {}, { matrix = clip.matrix {}, alpha = 1, morph = 0, z = 0 }, layers)
    end
    table.sort(layers, function(a, b) return a.z < b.z or a.z == b.z and a.order < b.order end)
    return layers
  end
end

local function timelineOf(drawing, length, tracks, options, restAt)
  options = options or {}
  return clip.sequence(length, rig.poser(drawing, tracks, {
    slots = options.slots, behind = options.behind, where = options.where, restAt = restAt,
  }))
end

--- A timeline of `length` frames whose keys come back to rest just as it starts again.
function rig.loop(drawing, length, tracks, options)
  return timelineOf(drawing, length, tracks, options, length + 1)
end

--- A timeline of `length` frames in which each piece stays as its last key left it.
function rig.once(drawing, length, tracks, options)
  return timelineOf(drawing, length, tracks, options, nil)
end

return rig
