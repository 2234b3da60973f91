-- Ready-made tracks (see lib/track.lua). `from` and `to` are frame numbers; outside them a motion does
-- nothing, so several can share a piece in a list. Those marked "shows" are for hidden pieces and effects.

local track = require "lib.track"

local motion = {}

local function during(from, to, poseAt)
  return function(frame)
    if frame >= from and frame <= to then return poseAt((frame - from) / math.max(to - from, 1), frame - from) end
  end
end

--- A number in [0, 1) that looks random but depends on its arguments alone.
function motion.noise(a, b)
  return (math.sin(a * 127.1 + (b or 0) * 311.7) * 43758.5453) % 1
end

--- A pose that never changes: motion.at { x = 20, y = -60 } says where an effect plays.
function motion.at(pose)
  return function() return pose end
end

--- Shows.
function motion.show(from, to)
  return during(from, to, function() return { show = true } end)
end

--- Hides a piece, as when another takes its place.
function motion.hide(from, to)
  return during(from, to, function() return { show = false } end)
end

--- Shows and hides by turns, `every` frames each.
function motion.blink(from, to, every)
  return during(from, to, function(_, age) return { show = age // (every or 2) % 2 == 0 } end)
end

--- Shows: springs up from nothing at `from` and shrinks away by `to`.
function motion.pop(from, to)
  return during(from, to, function(_, age)
    local s = track.EASES.back(math.min((age + 1) / 5, 1)) * math.min((to - from - age + 1) / 5, 1)
    return { show = true, s = s }
  end)
end

--- Trembles by up to `amount` units.
function motion.shake(from, to, amount)
  amount = amount or 2
  return during(from, to, function(_, age)
    return { x = (age % 2 * 2 - 1) * amount * (0.5 + motion.noise(age) / 2), y = (motion.noise(age, 1) - 0.5) * amount }
  end)
end

local function scaled(pose, share)
  local result = {}
  for field, value in next, pose do
    local isFactor = field == "s" or field == "sx" or field == "sy" or field == "a"
    result[field] = isFactor and 1 + (value - 1) * share or value * share
  end
  return result
end

--- Swings to `pose` and its opposite every `period` frames, for ever; `phase` is a share of the period.
function motion.wave(pose, period, phase)
  return function(frame) return scaled(pose, math.sin(((frame - 1) / period + (phase or 0)) * 2 * math.pi)) end
end

--- The same between two frames, easing in and out.
function motion.sway(from, to, pose, period, phase)
  return during(from, to, function(t, age)
    return scaled(pose, math.sin((age / period + (phase or 0)) * 2 * math.pi) * math.min(1, 5 * t, 5 * (1 - t)))
  end)
end

--- The same, dying away: what a struck thing does.
function motion.wobble(from, to, pose, period)
  return during(from, to, function(t, age)
    return scaled(pose, math.sin(age / (period or 6) * 2 * math.pi) * (1 - t) ^ 1.5)
  end)
end

--- Whole turns, clockwise.
function motion.spin(from, to, turns, ease)
  return during(from, to, function(t) return { r = 360 * (turns or 1) * track.EASES[ease or "smooth"](t) } end)
end

--- Leaps `height` units, `times` in a row, stretching as it goes.
function motion.hop(from, to, height, times)
  return during(from, to, function(t)
    local u = t * (times or 1) % 1
    local stretch = 1 + 0.1 * math.abs(math.sin(2 * math.pi * u))
    return { y = -4 * height * u * (1 - u), sy = stretch, sx = 1 / stretch }
  end)
end

--- Crouches until just before `strike`, shoots up on it and settles.
function motion.squash(strike, amount)
  amount = amount or 0.18
  return { { math.max(strike - 3, 2), sx = 1 + amount, sy = 1 - amount },
           { strike, sx = 1 - amount / 2, sy = 1 + amount, ease = "out" },
           { strike + 12, rest = true, ease = "elastic" } }
end

--- Shows: thrown to (x, y) in an arc `height` high, turning by `r` degrees.
function motion.throw(from, to, path)
  return during(from, to, function(t)
    return { show = true, x = (path.x or 0) * t, y = (path.y or 0) * t - 4 * (path.height or 40) * t * (1 - t),
             r = (path.r or 0) * t }
  end)
end

--- Copies of a piece, the track of each made by `trackOf(number)`.
function motion.copies(count, trackOf)
  local copies = {}
  for number = 1, count do copies[number] = trackOf(number) end
  return { copies = copies }
end

--- Shows `count` copies flung from (x, y), one after another from `from` until `to`. Each lasts `life`
--- frames and leaves at `speed` units a frame, within `spread` degrees of `angle` (0 is up, 90 right).
--- Also: `gravity`, `spin` (degrees a frame), `size`, `aim` (turn each along its way), `floor` (a y at
--- which they stop) and `seed`.
function motion.spray(o)
  local count, life = o.count or 8, o.life or 14
  return motion.copies(count, function(number)
    local function chance(salt) return motion.noise(number + (o.seed or 0) * 31, salt) end
    local start = o.from + ((o.to or o.from) - o.from) * (number - 1) // math.max(count - 1, 1)
    local fan = o.to and chance(1) or (number - 0.5) / count
    local angle = math.rad((o.angle or 0) + (o.spread or 60) * (2 * fan - 1))
    local speed, size = (o.speed or 7) * (0.7 + 0.6 * chance(2)), (o.size or 1) * (0.7 + 0.4 * chance(3))
    local vx, vy, gravity = math.sin(angle) * speed, -math.cos(angle) * speed, o.gravity or 0
    return function(frame)
      local age = frame - start
      if age < 0 or age > life then return { show = false } end
      return {
        show = true, x = (o.x or 0) + vx * age,
        y = math.min((o.y or 0) + vy * age + gravity * age * age / 2, o.floor or math.huge),
        r = o.aim and math.deg(math.atan(vx, -(vy + gravity * age))) or (o.spin or 0) * age * (2 * chance(4) - 1),
        s = size * math.min(1, (age + 1) / 3, (life - age + 1) / 5),
      }
    end
  end)
end

--- Shows `count` copies that circle (x, y) on an ellipse of radii `rx`, `ry`, once in `period` frames,
--- passing behind on the far side.
function motion.orbit(o)
  return motion.copies(o.count or 3, function(number)
    return during(o.from, o.to, function(t, age)
      local angle, out = (age / (o.period or 18) + number / (o.count or 3)) * 2 * math.pi, math.min(1, 6 * t, 6 * (1 - t))
      return { show = true, x = (o.x or 0) + math.cos(angle) * o.rx * out, s = out * (o.size or 1),
               y = (o.y or 0) + math.sin(angle) * (o.ry or o.rx / 3) * out, z = math.sin(angle) < 0 and -1 or 1 }
    end)
  end)
end

--- Shows `count` copies that grow from (x, y) to `size` and fade, `every` frames apart: rings of sound.
function motion.ripple(o)
  return motion.copies(o.count or 3, function(number)
    local start = o.from + (number - 1) * (o.every or 4)
    return during(start, start + (o.life or 12), function(t)
      return { show = true, x = o.x, y = o.y, s = (o.size or 1) * (0.25 + 0.75 * track.EASES.out(t)), a = 1 - t * t }
    end)
  end)
end

return motion
