-- Things that come alive: beasts, breaths and screams.
require "sound.lib.kit"
local babble = require "sound.lib.babble"
local beasts = require "sound.lib.beasts"

local effects = require("sound.lib.family").new("sfx/hauntables")

effects:sound("BARK", function()
  return series({ 0, 0.3, 0.52 }, function(i) return beasts.bark(({ 190, 205, 170 })[i], 0.85) end):room(0.6, 0.3)
end)

effects:sound("BAT ATTACK", function()
  local cries = series({ 0, 0.09, 0.26, 0.33, 0.41, 0.62, 0.7, 0.93 }, function()
    return squeak(0.07, { random(3600, 4600), random(2200, 2800) })
  end)
  local swarm = mix { { 0, 0.7, cries }, { 0, 1, beasts.wings(15, 0.075, 800) }, { 0.04, 0.7, beasts.wings(12, 0.097, 1200) } }
  return swarm:fade(0, 0.4):room(0.8, 0.3)
end)

effects:sound("BIG BIRD", function()
  local squawk = babble({ pitch = 430, size = 1.5, effort = 1, grain = 0.7 }, "r&a/34:0,6,5,1 _/8 r&/14:3,5 _/5 r&ao/42:5,8,3,-4")
  return mix { { 0, 1, squawk:drive(2.5) }, { 0.05, 0.5, beasts.wings(4, 0.26, 350) } }:room(0.7)
end)

effects:sound("CAT MIAOW", function()
  local yowl = babble(beasts.cat, "mi&aaou/95:0,6,8,7,3,-4", { grain = 0.25, shake = 0.02, effort = 0.9 })
  return mix { { 0, 1, yowl }, { 0.95, 0.4, hiss(0.45, 4300) } }:room(0.5)
end)

effects:sound("DARK GHOST BREATH", function()
  local throat = { pitch = 58, size = 0.72, effort = 0.7, grain = 0.7, breath = 0.85, swell = { 1, 1, 0.6, 0.1 } }
  return mix { { 0, 1, babble(throat, "haaou/150:2,0,-4") }, { 0, 0.35, rumble(1.4, 150) } }:room(1.2, 0.6)
end)

effects:sound("DINO BITE", function()
  local roar = babble({ pitch = 82, size = 0.62, effort = 1, grain = 1, breath = 0.3 }, "raao/75:2,7,3,-5"):drive(3)
  local jaws = mix { { 0, 1, thud(85, 0.3) }, { 0, 0.9, strike("bone", 310, 0.13) }, { 0.01, 0.7, crack(1300) } }
  return mix { { 0, 1, jaws }, { 0.07, 0.8, roar }, { 0.82, 1, jaws } }:room(0.9, 0.3)
end)

effects:sound("GIRL SCREAM", function()
  local girl = { pitch = 760, size = 1.35, effort = 0.8, grain = 0.2, shake = 0.025, shakeRate = 8.5, breath = 0.18 }
  return babble(girl, "iaa&/125:0,7,8,8,7,6,0"):room(0.9, 0.3)
end)

effects:sound("HEARTBEAT", function()
  return series(beats(3, 0.62, 0.88), function()
    return mix { { 0, 1, thud(68, 0.24) }, { 0.19, 0.75, thud(88, 0.17) } }:drive(2.2):lowpass(520)
  end):room(0.5)
end)

effects:sound("HORSE NEIGH", function()
  local horse = { pitch = 520, size = 1.05, effort = 0.9, grain = 0.35, shake = { 0.01, 0.13, 0.16 }, shakeRate = { 14, 11, 8 } }
  local whinny = babble(horse, "nie&@/115:4,13,11,6,1,-5,-11"):tremolo(horse.shakeRate, 0.6)
  local snort = noise(0.35):bandpass(520, 1):tremolo(29, 1):fade(0.02, 0.25)
  return mix { { 0, 1, whinny }, { 1.22, 0.6, snort } }:room(0.6)
end)

effects:sound("LAMP SNEEZE", function()
  local sneeze = babble({ pitch = 520, size = 1.5, effort = 0.5, breath = 0.25 }, "tiu/30:9,4,-3")
  return mix {
    { 0, 0.9, hiss(0.12, 4800) }, { 0.03, 0.5, strike("tin", 880, 0.6) }, { 0.06, 1, sneeze },
    { 0.25, 0.3, rattle(0.4, 28, "glass", 2500, 4200, 0.15) },
  }:room(0.5)
end)

effects:sound("LITTLE BIRD", function()
  local tweet = whistle(0.09, { 2700, 4300, 3400 })
  local trill = series(beats(7, 0.05), function(i) return whistle(0.035, { 4200 - 90 * i, 3000 }) end)
  return mix { { 0, 1, tweet }, { 0.16, 1, tweet }, { 0.38, 0.8, trill }, { 0.8, 0.9, whistle(0.18, { 2500, 2700, 4400 }) } }:room(0.5)
end, -20)

effects:sound("SHORT GHOST REACH", function()
  local ghost = { pitch = 210, size = 0.9, effort = 0.3, breath = 0.4, shake = 0.04, shakeRate = 7 }
  return mix { { 0, 1, babble(ghost, "wuoa/55:0,3,10") }, { 0, 0.7, whoosh(0.5, { 500, 2600 }) } }:room(1, 0.5)
end)

effects:sound("SNEEZE", function()
  local man = { pitch = 190, size = 1, effort = 0.8, grain = 0.3, breath = 0.3 }
  return mix {
    { 0, 0.6, babble(man, "a/9:5,9") }, { 0.1, 1, noise(0.45):bandpass({ 3800, 2000 }, 1.2):decay(0.45, 0.006) },
    { 0.19, 1, babble(man, "yuu/40:11,6,-3") }, { 0.75, 0.2, hiss(0.14, { 2200, 4200 }) },
  }:room(0.6)
end)

return effects
