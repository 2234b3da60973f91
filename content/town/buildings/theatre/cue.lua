-- Tracks that the theatre's objects use again and again, beside those of lib/motion.lua.

local cue = {}

local function key(frame, pose, ease)
  local made = { frame, rest = true, ease = ease }
  for field, value in next, pose or {} do made[field] = value end
  return made
end

--- Leans into `windUp`, if given, springs to `pose` on `strike`, keeps it until `last` and comes back.
function cue.hold(strike, last, pose, windUp)
  return { key(strike - 1, windUp), key(strike + 4, pose, "back"), { last }, key(last + 6) }
end

--- Shows: comes out from the pose `stowed` at `from`, and has gone back into it by `to`.
function cue.enter(from, to, stowed)
  local first, last = key(from, stowed, "snap"), key(to, stowed, "in")
  first.show, last.show = true, false
  return { first, key(from + 6, { show = true }, "back"), { to - 6 }, last }
end

--- Goes to `pose` and back every `period` frames: chewing, drumming, flapping.
function cue.beat(from, to, pose, period)
  local keys = { { from } }
  for start = from, to - period, period do
    keys[#keys + 1] = key(start + period // 2, pose)
    keys[#keys + 1] = key(start + period)
  end
  return keys
end

return cue
