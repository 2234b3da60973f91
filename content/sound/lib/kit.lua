-- The effects kit: small models of things that make noise. Its functions are global, like the
-- synthesizer's own, so that a recipe reads as a list of what is heard. Times are seconds, pitches hertz.

-- Layers of { start, gain, wave }. Each wave is first brought to the same strength, so gains mean what they say.
function mix(layers)
  local scaled = {}
  for i, layer in ipairs(layers) do
    scaled[i] = { layer[1], layer[2] / math.max(layer[3]:strength(), 1e-9), layer[3] }
  end
  return sum(scaled)
end

-- One event at each of the times. `make(i)` returns its wave and, if it likes, its gain.
function series(times, make)
  local layers = {}
  for i, time in ipairs(times) do
    local wave, gain = make(i)
    layers[i] = { time, gain or 1, wave }
  end
  return mix(layers)
end

-- `count` times, the first two `gap` apart and each later gap `ratio` times the one before.
function beats(count, gap, ratio)
  local times = { 0 }
  for i = 2, count do times[i] = times[i - 1] + gap * (ratio or 1) ^ (i - 2) end
  return times
end

-- Something dropped: ever sooner, ever softer.
function bounce(count, gap, make)
  return series(beats(count, gap, 0.72), function(i) return make(i), 0.78 ^ i end)
end

function Wave:room(decay, wet)
  return mix { { 0, 1, self }, { 0.012, wet or 0.2, self:reverberation(decay) } }
end

-- Rises over `attack` and falls over the last `release`.
function Wave:fade(attack, release)
  local length = self:seconds()
  return self * { { 0, 0 }, { attack, 1 }, { math.max(attack, length - release), 1 }, { math.max(attack, length), 0 } }
end

function Wave:tremolo(rate, depth)
  return self * (tone(self:seconds(), rate) * (depth / 2) + (1 - depth / 2))
end

-- A level that flutters at random.
function Wave:rough(rate, depth)
  return self * (wander(self:seconds(), rate) * depth + 1)
end

function Wave:echo(gap, count)
  return series(beats(count + 1, gap), function(i) return self:lowpass(9000 / i), 0.55 ^ (i - 1) end)
end

-- A pitch that swings by the share `depth` of itself.
function vibrato(seconds, pitch, rate, depth)
  return curve(seconds, pitch) * (tone(seconds, rate) * depth + 1)
end

-- A pitch that strays at random by the share `depth` of itself.
function unsteady(seconds, pitch, rate, depth)
  return curve(seconds, pitch) * (wander(seconds, rate) * depth + 1)
end

-- Solid things ---------------------------------------------------------------------------------------

-- The pitches at which each material rings, as multiples of the lowest; `tilt` is how much weaker and
-- `damping` how much shorter the higher ones are.
local materials = {
  wood = { tilt = 0.5, damping = 0.6, 1, 1.58, 2.31, 3.12, 4.4, 5.9, 7.7 },
  bone = { tilt = 0.7, damping = 0.8, 1, 2.57, 4.64, 6.9 },
  metal = { tilt = 0.25, damping = 0.35, 1, 1.47, 2.09, 2.56, 3.38, 4.17, 5.43, 6.71, 8.2, 10.3 },
  tin = { tilt = 0, damping = 0.2, 1, 1.19, 1.53, 1.87, 2.33, 2.71, 3.29, 3.9, 4.77, 5.6, 6.9, 8.4 },
  glass = { tilt = 0.7, damping = 0.6, 1, 1.004, 2.32, 4.25, 6.63 },
  bell = { tilt = 0.55, damping = 0.6, 1, 1.003, 2, 2.38, 3.01, 4.02, 5.33, 6.66, 8.1 },
  skin = { tilt = 1, damping = 0.8, 1, 1.59, 2.14, 2.3, 2.65, 2.92 },
}

function Wave:through(material, pitch, decay)
  local ratios, modes = materials[material], {}
  for i, ratio in ipairs(ratios) do
    -- Neighbours start in opposite directions; all in step, they would pile up into one spike.
    local direction = (ratio < 1.01 or i % 2 == 1) and 1 or -1
    modes[i] = { pitch * ratio, decay / ratio ^ ratios.damping, direction * random(0.6, 1) / ratio ^ ratios.tilt }
  end
  return self:resonate(modes)
end

function click(pitch)
  return noise(0.03):bandpass(pitch, 1.2):decay(0.025, 0.0002):drive(2)
end

function strike(material, pitch, decay)
  local ring = pulses(0.002, 1):through(material, pitch, decay)
  return mix { { 0, 1, ring }, { 0, 0.22, click(math.min(pitch * 4, 6000)) } }:drive(1.3)
end

function thud(pitch, decay)
  local drop = tone(decay, { { 0, pitch * 2.2 }, { 0.035, pitch }, { decay, pitch * 0.75 } }):decay(decay)
  return mix { { 0, 1, drop }, { 0, 0.7, noise(decay):lowpass(pitch * 7):decay(decay * 0.6) } }:drive(1.8)
end

-- Five loose pieces, pitched from `low` to `high`, that knock `rate` times a second between them.
function rattle(seconds, rate, material, low, high, decay)
  local layers = {}
  for i = 1, 5 do
    local knocks = pulses(seconds, curve(seconds, rate) * 0.2, 0.85)
    local piece = knocks:through(material, low * (high / low) ^ ((i - random(0.2, 1)) / 5), decay)
    layers[i] = { (i - 1) * 0.023, random(0.6, 1), piece + knocks:bandpass(high * 2) * 4 }
  end
  return mix(layers)
end

function crackle(seconds, rate, pitch)
  local grains = { { pitch * 0.6, 0.008, 1 }, { pitch, 0.006, -1 }, { pitch * 1.7, 0.004, 0.7 } }
  return pulses(seconds, rate, 1):rough(45, 0.9):resonate(grains):drive(2.5)
end

function crack(pitch)
  return mix {
    { 0, 1, noise(0.09):bandpass(pitch, 0.7):decay(0.09, 0.0002) },
    { 0, 0.6, crackle(0.16, { 700, 80 }, pitch * 1.3):decay(0.35) },
  }:drive(2)
end

function shatter(seconds, pitch)
  return mix {
    { 0, 1, noise(0.4):highpass(pitch):rough(160, 0.9):decay(0.4) },
    { 0, 0.9, rattle(0.15, 160, "glass", pitch * 0.6, pitch * 2, 0.25) },
    { 0.1, 0.5, rattle(seconds, { 60, 20, 6 }, "glass", pitch, pitch * 2.8, 0.2) * { 1, 0.4, 0.1 } },
  }
end

-- Two surfaces that stick and slip `rate` times a second.
function creak(seconds, rate, material, pitch)
  local slips = pulses(seconds, unsteady(seconds, rate, 14, 0.12), 0.08):rough(18, 0.45)
  return slips:fade(0.02, seconds / 4):through(material, pitch, 0.05)
end

-- The same, so fast that it sings.
function squeak(seconds, pitch)
  local path = unsteady(seconds, pitch, 70, 0.025)
  return tone(seconds, path, "saw"):bandpass(path * 1.6, 1.1):lowpass(6000):rough(40, 0.5):fade(0.012, seconds / 3)
end

function boing(seconds, pitch, wobble)
  local path = vibrato(seconds, pitch, wobble, { 0.2, 0.05 })
  return tone(seconds, path, "saw"):lowpass(path * (tone(seconds, wobble) * 2 + 5), 5):decay(seconds)
end

-- Air -------------------------------------------------------------------------------------------------

function whoosh(seconds, pitch)
  return noise(seconds):bandpass(pitch, 2.2):lowpass(6000) * { 0, 0.9, 1, 0.35, 0.1, 0 }
end

function hiss(seconds, pitch)
  return noise(seconds):bandpass(pitch, 1.1):lowpass(9000):fade(0.012, seconds * 0.7)
end

function rumble(seconds, pitch)
  return noise(seconds):lowpass(pitch, 1.2):lowpass(pitch):highpass(40):rough(13, 0.6):fade(0.02, seconds / 4)
end

-- One beat of a wing or a sheet.
function flap(seconds, pitch)
  local air = noise(seconds):bandpass({ pitch * 1.6, pitch, pitch * 0.5 }, 1):lowpass(pitch * 4):rough(90, 0.5)
  return air * { 0, 1, 0.5, 0.2, 0.07, 0 }
end

function whistle(seconds, pitch)
  local path = curve(seconds, pitch)
  local layers = { { 0, 1, tone(seconds, path) }, { 0, 0.1, tone(seconds, path * 2) } }
  layers[3] = { 0, 0.14, noise(seconds):bandpass(path, 9) }
  return mix(layers):fade(math.min(0.012, seconds / 4), seconds / 4)
end

-- Water -----------------------------------------------------------------------------------------------

-- A bubble rings at a pitch set by its size, and rises as it nears the surface.
function bubble(pitch)
  local seconds = 0.03 + 55 / pitch
  return tone(seconds, { pitch, pitch * 1.35, pitch * 2.3 }):decay(seconds, 0.002)
end

function bubbles(seconds, rate, low, high)
  local times = { 0 }
  for i = 2, math.ceil(seconds * rate) do times[i] = (i - random(0.5, 2)) / rate end
  return series(times, function() return bubble(low * (high / low) ^ random(0, 1)), random(0.25, 1) end)
end

function splash(seconds)
  return mix {
    { 0, 1, noise(seconds):bandpass({ 1200, 3200, 4200 }, 0.7):rough(70, 0.7):decay(seconds * 1.3, 0.008) },
    { 0.03, 0.6, bubbles(seconds, 70, 600, 3000) * { 1, 0.5, 0.1 } },
  }
end

function squelch(seconds, pitch)
  local wet = pulses(seconds, 190, 1) + noise(seconds) * 0.05
  return wet:bandpass(unsteady(seconds, pitch, 28, 0.3), 7):fade(0.01, seconds / 3)
end

-- Electricity -----------------------------------------------------------------------------------------

function buzz(seconds, pitch, brightness)
  local path = curve(seconds, pitch)
  local beating = tone(seconds, path, "saw") + tone(seconds, path * 1.012, "square") * 0.5
  return beating:lowpass(brightness, 2):fade(0.004, 0.02)
end

function arc(seconds, pitch)
  local current = tone(seconds, unsteady(seconds, pitch, 35, 0.2), "saw")
  local sparks = (noise(seconds) * (current + 1)):bandpass(3500, 0.8)
  return (current:highpass(300) + sparks):drive(3):lowpass(7000):rough(32, 0.8):fade(0.002, 0.02)
end
