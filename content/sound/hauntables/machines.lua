-- Electricity, engines, steam and weather.
require "sound.lib.kit"
local babble = require "sound.lib.babble"

local effects = require("sound.lib.family").new("sfx/hauntables")

effects:sound("8 BIT BLEEPS", function()
  local pitches = { 587, 880, 1175, 698, 1047, 1397, 831, 415 }
  local bleeps = series(beats(8, 0.075), function(i) return tone(0.06, pitches[i], "square"):fade(0.002, 0.01) end)
  local dive = tone(0.35, tone(0.35, 22, "square") * 90 + { 1300, 260 }, "square"):fade(0.002, 0.15)
  return mix { { 0, 1, bleeps }, { 0.64, 0.9, dive } }:lowpass(6000)
end, -20)

effects:sound("BULB FLICKER", function()
  local lengths = { 0.07, 0.04, 0.14, 0.03, 0.05, 0.35 }
  return series({ 0, 0.13, 0.24, 0.5, 0.59, 0.72 }, function(i)
    return mix {
      { 0, 0.7, strike("glass", 3900, 0.05) }, { 0, 1, buzz(lengths[i], 100, 3200):highpass(250) }, { 0, 0.25, arc(lengths[i], 100) },
    }
  end):room(0.4)
end, -20)

effects:sound("BUZZ SAW", function()
  local speed = { { 0, 150 }, { 0.15, 330 }, { 0.4, 340 }, { 0.55, 265 }, { 1.05, 250 }, { 1.2, 330 }, { 1.6, 110 } }
  local motor = unsteady(1.6, speed, 20, 0.015)
  local teeth = (tone(1.6, motor * 7, "saw") + noise(1.6) * 0.8):bandpass(3000, 1.2) * { 0.5, 0.4, 1, 1, 1, 0.2, 0 }
  return mix { { 0, 1, buzz(1.6, motor, 2400):drive(2) }, { 0, 0.8, teeth } }:fade(0.01, 0.4):room(0.5)
end)

effects:sound("CLICKY ALIEN BEAM", function()
  local beam = tone(1.3, vibrato(1.3, { 400, 900, 1700 }, { 14, 36 }, 0.25)) * tone(1.3, { 170, 310 })
  local clicks = pulses(1.3, { 12, 48 }):bandpass({ 1500, 4200 }, 14)
  return mix { { 0, 0.8, beam:fade(0.05, 0.3) }, { 0, 0.7, clicks } }:echo(0.11, 2)
end)

effects:sound("ELECTRIC FIZZLE", function()
  return mix {
    { 0, 0.7, crackle(1.3, { 600, 250, 20 }, 4200) }, { 0, 1, arc(1, { 140, 70 }):rough(9, 0.7) * { 1, 0.5, 0 } },
    { 0, 0.4, hiss(1.2, { 7000, 3500 }) },
  }:room(0.4)
end)

effects:sound("ELECTRIC JOLT", function()
  return mix {
    { 0, 1, crack(3200) }, { 0, 0.8, tone(0.14, { 3600, 700, 180 }, "saw"):decay(0.2) }, { 0, 0.6, thud(75, 0.25) },
    { 0.01, 1, arc(0.5, 118) }, { 0.58, 0.6, arc(0.13, 150) },
  }:room(0.6)
end)

effects:sound("ELECTRIC PUMP", function()
  return series(beats(4, 0.36), function(i)
    return mix {
      { 0, 0.9, thud(110, 0.12) }, { 0, 1, buzz(0.21, { 85, 150 + 14 * i }, { 500, 2000 }) },
      { 0.2, 0.5, hiss(0.15, 3000) }, { 0.2, 0.4, strike("metal", 620, 0.06) },
    }
  end):room(0.4)
end)

effects:sound("EVIL BUZZ MOMENT", function()
  local swarm = buzz(0.95, { 98, 92, 62 }, { 3800, 1500, 250 }) + buzz(0.95, { 139, 131, 87 }, { 2600, 300 })
  return mix { { 0, 1, swarm:drive(3):tremolo({ 31, 14 }, 0.6):fade(0.005, 0.4) }, { 0, 0.7, thud(60, 0.5) } }:room(1, 0.3)
end)

effects:sound("FIRE BOIL", function()
  return mix {
    { 0, 1, noise(0.9):lowpass({ 1800, 500, 200 }):decay(0.9, 0.02) }, { 0, 0.6, rumble(1.9, 380) },
    { 0.05, 0.3, crackle(1.8, 45, 2800) }, { 0.25, 0.7, bubbles(1.5, 28, 170, 600) },
  }:fade(0.005, 0.5)
end)

effects:sound("FOGHORN BLAST", function()
  local reed = buzz(1.4, { { 0, 84 }, { 0.08, 98 }, { 0.85, 98 }, { 1, 73 }, { 1.4, 69 } }, 1400):drive(2.5)
  return mix { { 0, 1, reed:bandpass(390, 1.5) }, { 0, 0.7, reed } }:fade(0.03, 0.2):room(1.4, 0.4)
end)

effects:sound("HEAVY DRILL", function()
  local hammer = pulses(1.3, { 17, 23, 23, 21 }, 0.06)
  return mix {
    { 0, 1, hammer:through("skin", 105, 0.09) }, { 0, 0.8, hammer:through("tin", 640, 0.05) },
    { 0, 0.35, buzz(1.5, { 210, 420, 400, 410, 120 }, 3000):fade(0.01, 0.3) }, { 0.1, 0.3, crackle(1.4, 130, 1800) },
  }:drive(2):room(0.6)
end)

effects:sound("PHONE RING", function()
  return series({ 0, 0.62 }, function()
    local clapper = pulses(0.4, 19, 0.1)
    return mix { { 0, 1, clapper:through("bell", 1040, 0.7) }, { 0.026, 0.9, clapper:through("bell", 1270, 0.7) } }
  end):room(0.5)
end)

effects:sound("PHONE SCREAM", function()
  local caller = { pitch = 420, size = 1.15, effort = 0.9, grain = 0.45, shake = 0.03, shakeRate = 11 }
  local call = babble(caller, "ya/10:0,4 ba/9:3 da/9:5 wa&/85:6,12,13,11,4"):highpass(800):drive(4):bandpass(1700, 1):lowpass(3400)
  return mix { { 0, 0.6, strike("bell", 1040, 0.3) }, { 0.02, 1, call }, { 1.2, 0.5, strike("wood", 600, 0.05) } }:room(0.4)
end)

effects:sound("RADIO STATIC", function()
  local announcer = babble({ pitch = 150, size = 1, effort = 0.7 }, "ba/11:3 de/10:1 mo/16:4,0 _/6 la/10:2 di/18:0,-3")
  return mix {
    { 0, 0.8, noise(1.7):bandpass(2200, 0.6):rough(16, 0.7) * { 1, 0.8, 0.2, 0.3, 1, 0 } }, { 0, 0.3, crackle(1.6, 50, 2000) },
    { 0.05, 0.45, whistle(0.5, { 2900, 900, 300, 1500 }) }, { 0.5, 0.9, announcer:highpass(600):drive(3):lowpass(3000) },
    { 1.2, 0.4, whistle(0.4, { 500, 1100, 3200 }) },
  }:lowpass(6000)
end)

effects:sound("STEAM HISS PUFF", function()
  local puffs = series({ 0, 0.2 }, function() return noise(0.4):bandpass({ 1500, 600 }, 0.9):decay(0.4, 0.01) end)
  return mix {
    { 0, 1, hiss(0.9, { 3500, 5500, 4800 }) }, { 0, 0.5, strike("metal", 520, 0.08) },
    { 0.1, 0.2, whistle(0.55, { 2100, 2500, 2450 }) }, { 0.8, 0.9, puffs },
  }:room(0.5)
end)

effects:sound("THUNDER STRIKE", function()
  local tear = noise(1.6):lowpass({ 7000, 1400, 600, 300, 200 }):rough(55, 0.95):decay(1.6)
  local roll = rumble(2, { 420, 130 }):rough(5, 0.7) * { 1, 0.9, 0.5, 0 }
  return mix { { 0, 0.9, crack(2200) }, { 0.01, 1, tear }, { 0.05, 1, roll } }:drive(1.8):room(1, 0.4):cut(2.4):fade(0, 0.4)
end)

return effects
