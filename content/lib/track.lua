-- A track says how one piece is posed at each frame. It is one of:
--
--   a list of keys       { {8, y = -6}, {12, y = 9, sy = .8, ease = "in"}, {20}, {30, rest = true} }
--   a function           function(frame) return { r = frame * 12 } end
--   a list of tracks     { keys, motion.shake(12, 24) }, whose poses add up
--   copies of the piece  { copies = { track, track, ... } }
--
-- A key is a frame number and what has changed since the key before, which holds all the rest: {20} keeps
-- the pose until frame 20, and `rest = true` starts from the pose as drawn. The piece is at rest on frame 1
-- unless a key says otherwise, and eases back to rest by the last frame. `ease` shapes the way to a key.
--
-- A pose has: x, y; r and skew (degrees clockwise); s, sx, sy; a (opacity); morph (0 is a path's `d`, 1 its
-- `to`, 2 its `to2`); and, changing at once on their key, show (true or false), z (above 0: in front of
-- everything, below: behind) and mood (of the ghost's face).

local track = {}

local ADDED = { x = 0, y = 0, r = 0, skew = 0, morph = 0 }
local MULTIPLIED = { s = 1, sx = 1, sy = 1, a = 1 }
local SWITCHED = { show = true, z = true, mood = true }
local OF_A_KEY = { [1] = true, ease = true, rest = true }

local function bounce(t)
  if t < 0.5 then return 4 * t * t end
  if t < 0.83 then return 1 - 0.2 * math.sin((t - 0.5) / 0.33 * math.pi) end
  return 1 - 0.05 * math.sin((t - 0.83) / 0.17 * math.pi)
end

track.EASES = {
  smooth = function(t) return t * t * (3 - 2 * t) end,
  linear = function(t) return t end,
  ["in"] = function(t) return t * t end,
  out = function(t) return 1 - (1 - t) ^ 3 end,
  back = function(t) return 1 + 2.7 * (t - 1) ^ 3 + 1.7 * (t - 1) ^ 2 end,
  elastic = function(t) return 1 - (1 - t) ^ 2 * math.cos(t * 5 * math.pi) end,
  bounce = bounce,
  snap = function(t) return t < 1 and 0 or 1 end,
}

local function blend(from, to, share)
  local pose = { show = from.show, z = from.z, mood = from.mood }
  for _, kind in ipairs { ADDED, MULTIPLIED } do
    for field, rest in next, kind do
      local a, b = from[field] or rest, to[field] or rest
      pose[field] = a + (b - a) * share
    end
  end
  return pose
end

local function fromKeys(keys, restAt, fail)
  local stops = { { frame = 1, pose = {} } }
  for _, key in ipairs(keys) do
    local last, pose = stops[#stops], {}
    if type(key[1]) ~= "number" or key[1] < last.frame then fail("keys must be in order of frame, from 1") end
    for field, value in next, key.rest and {} or last.pose do pose[field] = value end
    for field, value in next, key do
      if ADDED[field] or MULTIPLIED[field] or SWITCHED[field] then
        pose[field] = value
      elseif not OF_A_KEY[field] then
        fail(("a key has no field '%s'"):format(field))
      end
    end
    local ease = track.EASES[key.ease or "smooth"] or fail(("there is no ease '%s'"):format(key.ease))
    stops[#stops + 1] = { frame = key[1], pose = pose, ease = ease }
  end
  -- A hidden piece that was shown keeps its last pose: it never had one to go back to.
  local last = stops[#stops]
  if restAt and last.frame < restAt and not last.pose.show then
    stops[#stops + 1] = { frame = restAt, pose = {}, ease = track.EASES.smooth }
  end

  return function(frame)
    for at = 2, #stops do
      local from, to = stops[at - 1], stops[at]
      if frame < to.frame then
        return blend(from.pose, to.pose, to.ease(math.max(0, (frame - from.frame) / (to.frame - from.frame))))
      end
    end
    return stops[#stops].pose
  end
end

--- The pose that is `a` and `b` together.
function track.combine(a, b)
  local pose = {}
  for field in next, ADDED do pose[field] = (a[field] or 0) + (b[field] or 0) end
  for field in next, MULTIPLIED do pose[field] = (a[field] or 1) * (b[field] or 1) end
  for field in next, SWITCHED do
    if b[field] == nil then pose[field] = a[field] else pose[field] = b[field] end
  end
  return pose
end

--- Turns a track into a function from a frame to a list of poses, one for each copy. Keys ease back to
--- rest at frame `restAt`, if given; `fail(message)` reports a fault.
function track.compile(source, restAt, fail)
  if type(source) == "function" then
    return function(frame) return { source(frame) or {} } end
  end
  if type(source) ~= "table" or type(source[1]) == "number" then fail("a track of keys is a list of lists") end
  if type(source[1]) == "table" and type(source[1][1]) == "number" then
    return track.compile(fromKeys(source, restAt, fail))
  end

  local parts = {}
  for at, part in ipairs(source.copies or source) do parts[at] = track.compile(part, restAt, fail) end
  return function(frame)
    local poses = source.copies and {} or { {} }
    for _, part in ipairs(parts) do
      local more = part(frame)
      if source.copies then
        table.move(more, 1, #more, #poses + 1, poses)
      else
        local product = {}
        for _, a in ipairs(poses) do
          for _, b in ipairs(more) do product[#product + 1] = track.combine(a, b) end
        end
        poses = product
      end
    end
    return poses
  end
end

return track
