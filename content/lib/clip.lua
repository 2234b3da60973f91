-- Timelines, as the game's animation player plays them: 30 frames a second, looping until told otherwise.
--
-- Wherever layers are asked for, give a picture, a piece of a drawing, a timeline, the result of
-- `clip.place`, or a list of any of these, back to front. `false` in a list is skipped.

local svg = require "lib.svg"

local clip = {}

local IDENTITY = { 1, 0, 0, 1, 0, 0 }

--- The matrix that applies `m`, then `n`.
function clip.compose(m, n)
  return { m[1] * n[1] + m[2] * n[3], m[1] * n[2] + m[2] * n[4],
           m[3] * n[1] + m[4] * n[3], m[3] * n[2] + m[4] * n[4],
           m[5] * n[1] + m[6] * n[3] + n[5], m[5] * n[2] + m[6] * n[4] + n[6] }
end

--- The matrix of a pose about the point (px, py): scale `s`, `sx`, `sy`; lean `skew` and turn `r`, in
--- degrees clockwise; then move by `x`, `y`.
function clip.matrix(pose, px, py)
  px, py = px or 0, py or 0
  local s, turn = pose.s or 1, math.rad(pose.r or 0)
  local sx, sy, cos, sin = s * (pose.sx or 1), s * (pose.sy or 1), math.cos(turn), math.sin(turn)
  local lean = -math.tan(math.rad(pose.skew or 0)) * sy
  local a, b, c, d = cos * sx, sin * sx, cos * lean - sin * sy, sin * lean + cos * sy
  return { a, b, c, d, px + (pose.x or 0) - a * px - c * py, py + (pose.y or 0) - b * px - d * py }
end

local function collect(content, layers)
  if not content then return layers end
  if content.matrix then
    layers[#layers + 1] = content
  elseif content.frames then
    layers[#layers + 1] = { timeline = content, matrix = IDENTITY }
  elseif content.svg then
    layers[#layers + 1] = { picture = content, matrix = IDENTITY }
  elseif content.id then
    content.flattened = content.flattened or svg.picture(content)
    collect(content.flattened, layers)
  else
    for at = 1, #content do collect(content[at], layers) end
  end
  return layers
end

--- Content as a flat list of layers: { picture or timeline, matrix, alpha, name }.
function clip.layers(content)
  return collect(content, {})
end

--- Content under a pose (see `clip.matrix`), with `a` for its opacity. With a `name` it is an instance
--- that the game can address; several layers under one name become a timeline of one frame.
--- Every step of opacity is a copy of the picture in the atlas, so fade small things only.
function clip.place(content, pose)
  pose = pose or {}
  local layers, matrix, placed = clip.layers(content), pose.transform or clip.matrix(pose), {}
  if pose.name and (#layers ~= 1 or layers[1].name) then layers = clip.layers(clip.group(layers)) end
  for at, layer in ipairs(layers) do
    placed[at] = { picture = layer.picture, timeline = layer.timeline, name = pose.name or layer.name,
                   matrix = clip.compose(layer.matrix, matrix), alpha = (layer.alpha or 1) * (pose.a or 1) }
  end
  return placed
end

--- A timeline with one frame for each item of the list; `labels` maps names to frame numbers.
function clip.timeline(frames, labels)
  local timeline = { frames = {}, labels = labels, where = here(2) }
  for at = 1, #frames do timeline.frames[at] = clip.layers(frames[at]) end
  return timeline
end

--- A timeline of one frame.
function clip.group(content)
  return clip.timeline { content }
end

--- A timeline of `length` frames, each made by `frameAt(number)`.
function clip.sequence(length, frameAt)
  local frames = {}
  for number = 1, length do frames[number] = frameAt(number) or {} end
  return clip.timeline(frames)
end

--- A timeline with a label on each frame, from a list of { label, content }.
function clip.labelled(entries)
  local frames, labels = {}, {}
  for number, entry in ipairs(entries) do
    frames[number], labels[entry[1]] = entry[2], number
  end
  return clip.timeline(frames, labels)
end

return clip
