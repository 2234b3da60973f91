-- The animals that notice a ghost going by.
require "sound.lib.kit"
local babble = require "sound.lib.babble"
local beasts = require "sound.lib.beasts"

local animals = require("sound.lib.family").new("sfx/animals", { loudness = -19 })

for number, line in ipairs { "mi&au/60:0,4,3,-2", "m@/12:-3,-1 rie/26:1,7", "mi&/20:5,7,4 _/7 m&aou/55:2,3,-1,-5" } do
  animals:sound("CatMiaow" .. number, function() return babble(beasts.cat, line):room(0.4, 0.12) end)
end

animals:sound("DogBark1", function() return beasts.bark(270, 1.05):room(0.5) end)
animals:sound("DogBark2", function() return mix { { 0, 0.9, beasts.bark(320, 1.15) }, { 0.22, 1, beasts.bark(295, 1.1) } }:room(0.5) end)
animals:sound("DogBark3", function()
  local growl = babble({ pitch = 95, size = 0.95, effort = 0.8, grain = 1 }, "r@/40:0,1,4"):tremolo(27, 0.7)
  return mix { { 0, 0.45, growl }, { 0.38, 1, beasts.bark(245, 1) } }:room(0.5)
end)

animals:sound("RatSqueak1", function() return mix { { 0, 1, squeak(0.07, { 2900, 3700 }) }, { 0.11, 0.9, squeak(0.13, { 3200, 3900, 3000 }) } } end, -22)
animals:sound("RatSqueak2", function() return series(beats(5, 0.06), function(i) return squeak(0.04, { 3800 - 150 * i, 2700 }) end) end, -22)
animals:sound("RatSqueak3", function()
  return mix { { 0, 1, squeak(0.24, vibrato(0.24, { 2500, 3600, 3300 }, 28, 0.05)) }, { 0.2, 0.4, rattle(0.25, 55, "bone", 1800, 3000, 0.012) } }
end, -22)

animals:sound("BatFlap1", function() return beasts.wings(7, 0.085, 750):fade(0, 0.25):room(0.6) end, -21)
animals:sound("BatFlap2", function()
  return mix { { 0, 1, beasts.wings(9, 0.062, 1050):fade(0, 0.3) }, { 0.12, 0.35, squeak(0.05, { 4600, 3200 }) } }:room(0.6)
end, -21)

animals:sound("FishSwim1", function() return mix { { 0, 0.8, whoosh(0.45, { 250, 620, 300 }) }, { 0.08, 1, bubbles(0.45, 15, 380, 950) } } end, -21)
animals:sound("FishSwim2", function()
  return mix { { 0, 0.7, beasts.wings(3, 0.12, 330):lowpass(900) }, { 0.15, 1, series(beats(4, 0.09), function(i) return bubble(330 * 1.25 ^ i) end) } }
end, -21)

return animals
