-- The animals, by kind: a timeline each, and how far its origin lies from the point that a plan gives.

local clip = require "lib.clip"
local rig = require "lib.rig"
local svg = require "lib.svg"

local LOOKS, BAT_FRAMES, FISH_FRAMES = 20, 36, 10
-- The game takes a cat's head to be this far left of its origin, and as far above.
local CAT_HEAD = 45

local function load(kind) return svg.load(("town/animals/%s.svg"):format(kind)) end

--- A track that swings each field of `depths` to and fro once in `period` frames.
local function swing(period, depths, phase)
  return function(frame)
    local pose, wave = {}, math.sin(((frame - 1) / period + (phase or 0)) * 2 * math.pi)
    for field, depth in pairs(depths) do pose[field] = (field:match("^s[xy]?$") and 1 or 0) + depth * wave end
    return pose
  end
end

--- The game holds the rat on its first frame, so all that moves is one timeline further in.
local function rat()
  local pieces = load("rat").pieces
  local fidget = rig.loop(pieces.rat, 24, {
    tail = swing(24, { r = 16 }), snout = swing(8, { r = 4 }), body = swing(6, { sy = 0.03 }),
    nearFeet = swing(6, { x = 2.5 }), farFeet = swing(6, { x = -2.5 }),
  })
  local alert = rig.loop(pieces.alert, 8, { alert = swing(8, { sy = 0.12, sx = -0.08 }) })
  return clip.group { fidget, clip.place(alert, { name = "ratalert" }) }
end

--- A sitting animal whose "head" looks once round the clock: left on frame 1, then up, right and down.
local function sitter(kind, wag, x)
  local pieces = load(kind).pieces
  local function look(reach, tilt)
    return function(frame)
      local angle = (frame - 1) / LOOKS * 2 * math.pi
      local across, down = -math.cos(angle), -math.sin(angle)
      return { x = across * reach, y = down * reach * 0.8, r = across * down * (tilt or 0) }
    end
  end
  local head = rig.once(pieces.head, LOOKS, { head = look(2, 22), face = look(4), pupils = look(2.2), ears = look(-1.2) })
  local tail = rig.loop(pieces.tail, wag, { tail = swing(wag, { r = 14 }) })
  return clip.group(clip.place({ tail, pieces.body, clip.place(head, { name = "head" }) }, { x = x }))
end

local function bat()
  local beat = BAT_FRAMES / 4
  local function wing(side) return { swing(beat, { r = 42 * side }), swing(beat, { sy = 0.2, sx = 0.1 }, 0.25) } end
  return rig.loop(load "bat", BAT_FRAMES, {
    all = swing(beat, { y = 3 }), left = wing(1), right = wing(-1), eyes = { { 28 }, { 30, sy = 0.1 }, { 32, sy = 1 } },
  })
end

local function fish()
  return rig.loop(load "fish", FISH_FRAMES, {
    all = swing(FISH_FRAMES, { r = 2 }), tail = swing(FISH_FRAMES, { r = 12, sx = 0.15 }, 0.3),
    fin = swing(FISH_FRAMES, { r = 22 }), lips = swing(FISH_FRAMES, { sy = 0.25 }),
  })
end

return {
  rat = { timeline = rat() },
  cat = { timeline = sitter("cat", 70, -CAT_HEAD), x = CAT_HEAD, y = 0 },
  dog = { timeline = sitter("dog", 10, 0) },
  bat = { timeline = bat() },
  fish = { timeline = fish() },
}
