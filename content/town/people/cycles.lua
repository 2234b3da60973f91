-- The loops of the legs and the hands, which the game picks by speed and fear.

local clip = require "lib.clip"
local limbs = require "town.people.limbs"

local cycles = {}

local TURN, sin, cos = 2 * math.pi, math.sin, math.cos
-- The ground that a person covers in one frame. A planted foot must move back by just as much. The game steps
-- each gait's loop, named "stride", by the ground covered, and keeps the same figures (PersonPose.cpp).
local SPEEDS = { walk = 4.95, run = 8.55, climb = 2 }
local STRIDE = { name = "stride" }
local TREMBLE_FRAMES = 4

--- A loop made by `at(time)`, with a time from 0 up to 1.
local function loop(length, at)
  return clip.sequence(length, function(frame) return at((frame - 1) / length) end)
end

--- For a foot or hand that holds on for the first `share` of a cycle: its place from 1 (ahead) to -1 (behind),
--- and how far it is through its swing back, if it has let go.
local function stride(time, share)
  time = time % 1
  if time <= share then return 1 - 2 * time / share, 0 end
  local swing = (time - share) / (1 - share)
  return -cos(math.pi * swing), swing
end

--- What lies under each gait, at a time of a cycle that covers `distance`. A runner kicks up dust at each step.
local GROUND = {
  walk = function() return limbs.pieces.floorShadow end,
  run = function(time, distance)
    local age = (2 * time + 0.6) % 1
    local dust = { x = -14 - age * distance / 2, y = -6 * age, s = 0.3 + sin(math.pi * age) }
    return { limbs.pieces.floorShadow, clip.place(limbs.pieces.dust, dust) }
  end,
  climb = function() return false end,
}

function cycles.legs(figure)
  local height = -figure.hip
  local function pair(footAt, time, ground)
    return { ground, limbs.leg(figure, "Back", footAt(time + 0.5, 1)),
             limbs.leg(figure, "Front", footAt(time, -1)) }
  end
  local function gait(name, share, footAt)
    local distance = SPEEDS[name] / figure.scale * figure.frames[name]
    local half = distance * share / 2
    local function foot(time)
      local place, swing = stride(time, share)
      return footAt(half * place, sin(math.pi * swing), sin(TURN * swing))
    end
    return clip.place(loop(figure.frames[name], function(time) return pair(foot, time, GROUND[name](time, distance)) end), STRIDE)
  end

  return clip.labelled {
    { "stand", pair(function(_, side) return { x = 7 * side } end, 0, limbs.pieces.floorShadow) },
    -- Knock knees.
    { "nervous", loop(TREMBLE_FRAMES, function(time)
      local sag = { x = 1.2 * cos(TURN * time), y = 1 + 1.5 * (1 + sin(TURN * time)) }
      return { limbs.pieces.floorShadow, limbs.leg(figure, "Back", { x = 13, bend = 1 }, sag), limbs.leg(figure, "Front", { x = -14 }, sag) }
    end) },
    { "walk", gait("walk", 0.5, function(along, lift, roll) return { x = along - 2, y = -0.2 * height * lift, r = 28 * roll } end) },
    { "run", gait("run", 0.25, function(along, lift, roll)
      return { x = along - 2 - 0.5 * height * roll, y = -height * (0.42 * lift + 0.12 * math.abs(roll)), r = 62 * roll + 15 * lift }
    end) },
    { "climb", gait("climb", 0.5, function(along, lift) return { x = 9 - 5 * lift, y = -0.22 * height - along, r = 15 * lift } end) },
  }
end

--- Each hand's pose at a time of its loop; see `limbs.arm`.
local HANDS = {}

function HANDS.stand(time, front)
  return { x = (front and -3 or 17) + sin(TURN * time), y = front and 31 or 26 }
end

--- Fists up under the chin, shaking.
function HANDS.nervous(time, front)
  local x, y = cos(TURN * time), sin(TURN * time)
  return { x = (front and 13 or 17) + x, y = (front and 4 or 1) + y, glove = "fist" }
end

function HANDS.walk(time, front)
  local angle = (front and -0.65 or 0.65) * cos(TURN * time) + (front and 0 or 0.2)
  return { x = 30 * sin(angle), y = 30 * cos(angle) }
end

--- Both arms in the air, waving for help. A child's stretch as far as an adult's, to clear the head.
function HANDS.run(time, front, figure)
  local angle = (front and -1.05 or 0.95) + 0.3 * sin(TURN * time + (front and 0 or 2))
  local length = 36 / figure.reach
  return { x = length * sin(angle), y = -length * cos(angle), glove = "spread", bend = front and -1 or 1 }
end

function HANDS.climb(time, front, figure)
  local place, swing = stride(time + (front and 0.5 or 0), 0.5)
  local half = SPEEDS.climb / figure.scale * figure.frames.climb / 4
  return { x = (front and 33 or 22) - 4 * sin(math.pi * swing), y = (front and 3 or -4) - half * place / figure.reach, glove = "fist" }
end

--- The far hand makes the point; the near one joins in now and then.
function HANDS.talk(time, front)
  local beat, swell = sin(3 * TURN * time), (1 - cos(TURN * time)) / 2
  if front then return { x = -2 + 22 * swell, y = 29 - 13 * swell + 2 * beat * swell } end
  return { x = 24 + 2 * beat, y = 6 + 10 * swell + 5 * beat, glove = "spread" }
end

function cycles.hand(figure, side)
  local lengths, entries = { stand = 60, nervous = TREMBLE_FRAMES, talk = 48 }, {}
  for number, name in ipairs { "stand", "nervous", "walk", "run", "climb", "talk" } do
    local hand = loop(lengths[name] or figure.frames[name], function(time)
      return limbs.arm(figure, side, HANDS[name](time, side == "Front", figure))
    end)
    -- A hand that swings with the legs steps on with them.
    entries[number] = { name, SPEEDS[name] and clip.place(hand, STRIDE) or hand }
  end
  return clip.labelled(entries)
end

return cycles
