-- The townspeople's clip. The game sets a person's head, body and nose once, and an instance keeps its frame only
-- while it stays in the tree: so every frame of every pose holds them, if only at no size.

local bodies = require "town.people.bodies"
local clip = require "lib.clip"
local cycles = require "town.people.cycles"
local face = require "town.people.faces"
local frights = require "town.people.frights"
local heads = require "town.people.heads"
local limbs = require "town.people.limbs"
local track = require "lib.track"

-- A child is drawn with a head as big as an adult's, then scaled. `hip` is measured from the floor, `shoulder`
-- and `eyes` from the hip; `reach` is the length of the arms beside an adult's; `frames` are those of a cycle.
local FIGURES = {
  { age = "adult", scale = 1, hip = -44, shoulder = -39, eyes = -76, reach = 1, frames = { walk = 16, run = 12, climb = 24 } },
  { age = "child", scale = 0.74, hip = -26, shoulder = -20, eyes = -55, reach = 0.68, frames = { walk = 10, run = 8, climb = 14 } },
}
local BREATH_FRAMES, CHIN, BRIM, NO_SIZE = 72, 26, -26, 0.001
local JOINTS = { "whole", "torso", "head", "hat", "handFront", "handBack", "footFront", "footBack" }

--- All heads of an age, with their hats posed. The instance keeps its frame from one such timeline to the next.
local function headsOf(figure, hatPose)
  local drawn, lift = heads[figure.age], { transform = clip.matrix(hatPose, 0, BRIM) }
  return clip.sequence(#drawn, function(number)
    return { drawn[number].bare, drawn[number].hat and clip.place(drawn[number].hat, lift) or false }
  end)
end

--- All above the legs, from `parts` (body, head, handFront, handBack, and perhaps marks round the head).
local function upperBody(figure, parts, torsoPose, headPose)
  local onNeck = clip.compose(clip.matrix(headPose, 0, CHIN), clip.matrix { y = figure.eyes })
  local onHip = clip.compose(clip.matrix(torsoPose), clip.matrix { y = figure.hip })
  local head = { clip.place(parts.head, { name = "head" }), clip.place(face, { name = "face" }), parts.marks }
  return clip.place({ parts.handBack, clip.place(parts.body, { name = "body" }), clip.place(head, { transform = onNeck }), parts.handFront },
                    { transform = onHip })
end

local function still(figure, body)
  local legs = clip.place(cycles.legs(figure), { name = "legs" })
  local parts = { body = body, head = headsOf(figure, {}),
                  handFront = clip.place(cycles.hand(figure, "Front"), { name = "handFront" }),
                  handBack = clip.place(cycles.hand(figure, "Back"), { name = "handBack" }) }
  return clip.sequence(BREATH_FRAMES, function(frame)
    local angle = 2 * math.pi * (frame - 1) / BREATH_FRAMES
    return { legs, upperBody(figure, parts, { y = 0.8 * math.sin(2 * angle), r = 0.8 * math.sin(angle) }, { r = 2 * math.sin(angle - 1) }) }
  end)
end

local function within(frame, range) return range ~= nil and frame >= range[1] and frame <= range[2] end

local function fright(figure, body, script)
  local tracks, legScale = {}, figure.hip / FIGURES[1].hip
  for _, joint in ipairs(JOINTS) do tracks[joint] = track.compile(script[joint] or {}, not script.vanish and script.length, error) end

  return clip.sequence(script.length, function(frame)
    local pose = {}
    for _, joint in ipairs(JOINTS) do pose[joint] = track.combine(tracks[joint](frame)[1], {}) end
    pose.torso.x, pose.torso.y = pose.torso.x * legScale, pose.torso.y * legScale
    -- Leaps are as long for a child: the window is no nearer.
    pose.whole.x, pose.whole.y = pose.whole.x / figure.scale, pose.whole.y / figure.scale
    if frame >= (script.vanish or math.huge) then pose.whole.s = NO_SIZE end

    local function arm(side, x)
      local move = pose["hand" .. side]
      local raised = move.y < -20
      return limbs.arm(figure, side, { x = x + move.x, y = 30 + move.y, glove = raised and "spread" or "loose",
                                       bend = raised and side == "Front" and -1 or 1 })
    end
    local function leg(side, x)
      local move = pose["foot" .. side]
      return limbs.leg(figure, side, { x = x + move.x * legScale, y = move.y * legScale, r = move.r }, pose.torso)
    end
    local parts = { body = body, head = headsOf(figure, pose.hat), handFront = arm("Front", -3), handBack = arm("Back", 11),
                    marks = within(frame, script.alarm) and clip.place(limbs.pieces.alarm, { s = 1 + 0.1 * (frame % 2) })
                      or within(frame, script.plummet) and limbs.pieces.plummet }
    local layers = {
      frame < (script.airborne or math.huge) and limbs.pieces.floorShadow,
      clip.place({ leg("Back", 7), leg("Front", -7), upperBody(figure, parts, pose.torso, pose.head) },
                 { transform = clip.matrix(pose.whole, 0, figure.hip) }),
    }
    for _, puff in ipairs(script.puff or {}) do
      if puff[1] == frame then layers[3] = clip.place(limbs.pieces.puff, { x = pose.whole.x, y = pose.whole.y + figure.hip - 20, s = puff.s, r = puff.r }) end
    end
    return layers
  end)
end

local ages = {}
for number, figure in ipairs(FIGURES) do
  local body = clip.timeline(bodies[figure.age])
  local poses = { { "still", clip.place(still(figure, body), { name = "inner" }) } }
  for _, name in ipairs { "shocked1", "shocked2", "shocked3", "jump" } do
    poses[#poses + 1] = { name, clip.place(fright(figure, body, frights[name]), { name = "inner" }) }
  end
  ages[number] = { figure.age, clip.place(clip.labelled(poses), { name = "inner", s = figure.scale }) }
end
return clip.labelled(ages)
