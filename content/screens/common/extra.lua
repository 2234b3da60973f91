-- One of the townspeople outside the game, which otherwise picks the frames of their clip.

local clip = require "lib.clip"
local faces = require "town.people.faces"
local heads = require "town.people.heads"
local people = require "town.people.people"

local extra = {}

--- The layers of `timeline` at a frame, with all timelines inside it resolved to pictures.
local function resolve(timeline, name, look, frame)
  local number = look[name] or (frame - 1) % #timeline.frames + 1
  for _, label in ipairs(look) do number = (timeline.labels or {})[label] or number end
  local layers = {}
  for at, layer in ipairs(timeline.frames[number]) do
    layers[at] = layer.timeline and clip.place(resolve(layer.timeline, layer.name, look, frame), { transform = layer.matrix }) or layer
  end
  return layers
end

--- A loop of `length` frames. `look` lists labels, of which the last that a timeline has is shown, and
--- gives the frames of instances: { "adult", "still", "stand", "talk", "talkF", head = 3, body = 5, nose = 1, eyes = 10 }.
function extra.person(look, length)
  return clip.sequence(length, function(frame) return resolve(people, nil, look, frame) end)
end

--- An adult's head alone, without its hat and with the eyes at about the origin.
function extra.head(number, faceLabel)
  return { heads.adult[number].bare, resolve(faces, nil, { faceLabel }, 1) }
end

return extra
