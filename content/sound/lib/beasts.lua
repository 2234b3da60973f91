-- What the town's animals share with the objects that imitate them.
require "sound.lib.kit"
local babble = require "sound.lib.babble"

local beasts = { cat = { pitch = 520, size = 1.55, effort = 0.65, grain = 0.05 } }

function beasts.bark(pitch, size)
  local dog = { pitch = pitch, size = size, effort = 1, grain = 0.6, breath = 0.3, swell = { 1, 1, 0.5, 0.15 } }
  return mix { { 0, 1, babble(dog, "waou/19:3,7,0,-7"):drive(2.5) }, { 0.02, 0.4, thud(pitch * 0.8, 0.1) } }
end

function beasts.wings(count, gap, pitch)
  return series(beats(count, gap), function() return flap(gap * 0.9, pitch * random(0.85, 1.15)), random(0.6, 1) end)
end

return beasts
