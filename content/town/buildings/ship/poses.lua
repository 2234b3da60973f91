-- Tracks that the ship's objects share (see lib/track.lua).

local m = require "lib.motion"

local poses = {}

local function key(frame, pose, ease)
  local result = { frame, rest = true, ease = ease }
  for field, value in next, pose do result[field] = value end
  return result
end

--- Creeps into `windUp`, if given, springs into `pose` at frame `from`, holds it until `to` and relaxes.
function poses.hold(from, to, pose, windUp)
  return { key(from - 2, windUp or {}), key(from + 2, pose, "back"), { to }, key(to + 6, {}) }
end

--- Eases into `pose` between frames `start` and `from`, holds it until `to` and relaxes.
function poses.drift(start, from, to, pose)
  return { { start }, key(from, pose), { to }, key(to + 6, {}) }
end

--- Shows: comes out of the pose `tucked` at frame `from`, and starts back into it at `to`.
function poses.emerge(from, to, tucked)
  return { m.show(from - 1, to + 4),
           { key(1, tucked), { from - 2 }, key(from + 3, {}, "back"), { to }, key(to + 5, tucked, "in") } }
end

--- Draws a group twice, the second time mirrored about its pivot: wings, legs, claws.
poses.pair = { copies = { m.at {}, m.at { sx = -1 } } }

--- The way the stockpot's tentacle takes, about the mouth of the pot; the chef goes the same way.
--- The last key, beyond the end of either animation, keeps them from easing back out.
poses.intoThePot = { { 24 }, { 34, r = 115, s = 0.65 }, { 38 }, { 43, s = 0.05, show = false, ease = "in" }, { 200 } }

--- The frames at which the air pump sucks at its straw.
poses.GULPS = { 12, 22, 32, 42 }

--- Keys that spring to `poseAt(share)` at each of them, and then `...`: the pump swells as the diver shrivels.
function poses.gulps(poseAt, ...)
  local keys = {}
  for number, frame in ipairs(poses.GULPS) do
    keys[2 * number - 1], keys[2 * number] = { frame }, key(frame + 4, poseAt(number / #poses.GULPS), "back")
  end
  return table.move({ ... }, 1, select("#", ...), #keys + 1, keys)
end

return poses
