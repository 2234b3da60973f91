-- The sounds of things on the move. Each repeats for as long as its object is pushed, and is also played
-- once for powers, so each starts on a beat and is quiet again just before it comes round.
require "sound.lib.kit"

local effects = require("sound.lib.family").new("sfx/hauntables", { loudness = -19 })

effects:loop("BIRD FLAP", 1.2, function()
  return series(beats(6, 0.2), function(i)
    local feathers = crackle(0.13, 900, 3200) * { 0, 1, 0.3, 0 }
    local beat = mix { { 0, 1, flap(0.15, random(520, 680)) }, { 0.01, 0.3, feathers }, { 0.1, 0.25, flap(0.08, 1300) } }
    return beat, 0.85 + i % 2 * 0.15
  end)
end)

effects:loop("BUBBLES", 1.5, function()
  return mix { { 0, 1, bubbles(1.35, 13, 230, 620) }, { 0.02, 0.45, bubbles(1.42, 30, 700, 2000) } }
end)

effects:loop("BUG SCUTTLE", 1.1, function()
  return series({ 0, 0.4, 0.73 }, function()
    local feet = pulses(0.3, { 55, 70, 45 }, 0.4):through("bone", random(2000, 2600), 0.014)
    return mix { { 0, 1, feet }, { 0, 0.2, hiss(0.3, 5200):tremolo(62, 1) } }
  end)
end)

effects:loop("CLANKY METAL RATTLE", 1.44, function()
  local pitches = { 240, 335, 215, 380, 270, 310 }
  local clanks = series({ 0, 0.2, 0.48, 0.66, 0.96, 1.13 }, function(i) return strike("metal", pitches[i], 0.4) end)
  return mix { { 0, 1, clanks }, { 0, 0.4, rattle(1.3, 24, "tin", 700, 1500, 0.09) } }
end)

effects:loop("CLUNKY ROTATE", 1.4, function()
  local cogs = series(beats(4, 0.35), function(i)
    return mix {
      { 0, 1, strike("wood", 150 + i % 2 * 45, 0.16) }, { 0, 0.35, strike("metal", 480, 0.1) },
      { 0.1, 0.35, pulses(0.2, 21):through("tin", 1100, 0.03) },
    }
  end)
  return mix { { 0, 1, cogs }, { 0, 0.25, rumble(1.38, 190) } }
end)

effects:loop("CUTE BONES RATTLE", 1.2, function()
  local pitches = { 880, 1175, 990, 1400, 1050, 790, 1320, 930, 1240, 1110 }
  local ribs = series(beats(10, 0.12), function(i) return strike("bone", pitches[i], 0.1), random(0.6, 1) end)
  return mix { { 0, 1, ribs }, { 0.03, 0.4, rattle(1.05, 26, "bone", 1400, 2600, 0.03) } }
end)

effects:loop("CUTE WOODEN SCUTTLE", 1, function()
  return series(beats(12, 1 / 12), function(i)
    return strike("wood", ({ 620, 830, 700, 930 })[i % 4 + 1] * random(0.97, 1.03), 0.055), i % 4 == 1 and 1 or 0.65
  end)
end)

effects:loop("EVIL BUZZ HUM", 1.6, function(seconds)
  local drone = buzz(seconds, 55, { 900, 1700, 500, 1900, 300 }) + buzz(seconds, 77.8, 800) * 0.6
  local whine = tone(seconds, vibrato(seconds, 622, 5, 0.02))
  local throb = { { 0, 0 }, { 0.04, 1 }, { 0.6, 0.8 }, { 0.8, 0.1 }, { 0.84, 1 }, { 1.4, 0.8 }, { 1.6, 0 } }
  return mix { { 0, 1, drone }, { 0, 0.1, whine } } * throb
end)

effects:loop("FABRIC FLAP", 1.3, function()
  return series({ 0, 0.27, 0.46, 0.78, 1 }, function()
    local snap = noise(0.07):bandpass(1200, 0.7):decay(0.07)
    return mix { { 0, 1, flap(0.28, random(260, 380)) }, { 0.04, 0.4, snap } }, random(0.65, 1)
  end)
end)

effects:loop("GLASS RATTLE", 1.2, function()
  return rattle(1.05, { 34, 16, 36, 14 }, "glass", 1500, 3300, 0.16)
end)

effects:loop("HINGE SQUEAK", 1.3, function()
  return mix {
    { 0, 1, squeak(0.48, { 760, 1150, 1280, 1210 }) }, { 0.5, 0.3, strike("metal", 700, 0.06) },
    { 0.65, 0.8, squeak(0.45, { 1020, 930, 640 }) }, { 1.12, 0.3, strike("metal", 560, 0.06) },
  }
end)

-- A cutlery drawer.
effects:loop("METAL RATTLE 1", 1.1, function()
  return rattle(0.98, 38, "metal", 1100, 2400, 0.14)
end)

-- A dragged chain.
effects:loop("METAL RATTLE 2", 1.4, function()
  return series({ 0, 0.7 }, function()
    local links = rattle(0.58, { 130, 90, 25 }, "tin", 1300, 2800, 0.05) * { 0.7, 1, 0.6, 0.2 }
    return mix { { 0, 1, links }, { 0, 0.5, strike("metal", random(400, 460), 0.2) } }
  end)
end)

-- A loose tin panel.
effects:loop("METAL RATTLE 3", 1.2, function()
  return series(beats(3, 0.4), function(i)
    return (pulses(0.27, { 17, 30 }, 0.2) * { 1, 0.35 }):through("tin", 290 + 25 * i, 0.17)
  end)
end)

effects:loop("PAPER FLAP", 1, function()
  return series(beats(8, 0.125), function()
    return mix { { 0, 1, flap(0.1, random(1500, 2300)) }, { 0, 0.5, crackle(0.07, 400, 4200) } }, random(0.55, 1)
  end)
end)

effects:loop("ROPE CREAK", 1.6, function()
  return mix {
    { 0, 1, creak(0.65, { 30, 62, 75, 40 }, "skin", 620) }, { 0, 0.3, crackle(0.6, { 60, 220, 40 }, 2400):fade(0.1, 0.3) },
    { 0.82, 0.8, creak(0.6, { 58, 46, 20 }, "skin", 500) },
  }
end)

effects:loop("UFO FLYING", 1.5, function(seconds)
  local pitch = vibrato(seconds, { 560, 720, 640, 560 }, 8, 0.13)
  local warble = tone(seconds, pitch) + tone(seconds, pitch * 1.5) * 0.3 + tone(seconds, 140, "triangle") * 0.5
  return warble * (tone(seconds, 2) * tone(seconds, 2)):drive(4)
end)

-- A tea trolley: small wheels, one of them dry.
effects:loop("WHEEL SQUEAK RUMBLE 1", 1.2, function()
  local squeaks = series(beats(4, 0.3), function() return squeak(0.12, { 1700, random(2050, 2250), 1900 }) end)
  return mix { { 0, 0.6, squeaks }, { 0, 1, rumble(1.2, 420) }, { 0, 0.25, rattle(1.1, 16, "tin", 900, 1600, 0.04) } }
end)

-- A cart on floorboards.
effects:loop("WHEEL SQUEAK RUMBLE 2", 1.6, function()
  local boards = series(beats(8, 0.2), function() return strike("wood", random(110, 160), 0.1), random(0.5, 1) end)
  return mix {
    { 0, 0.9, boards }, { 0, 1, rumble(1.6, 220) },
    { 0.05, 0.6, squeak(0.36, { 520, 760, 690 }) }, { 0.85, 0.5, squeak(0.3, { 720, 610, 480 }) },
  }
end)

-- A bed on rubber castors that wobble.
effects:loop("WHEEL SQUEAK RUMBLE 3", 1.35, function()
  local castors = series(beats(3, 0.45), function()
    return mix { { 0, 1, squeak(0.09, { 1150, 1400 }) }, { 0.13, 0.7, squeak(0.15, vibrato(0.15, { 1100, 900 }, 24, 0.05)) } }
  end)
  return mix { { 0, 0.65, castors }, { 0, 1, rumble(1.35, 300):tremolo(13.3, 0.8) }, { 0, 0.12, hiss(1.3, 1800) } }
end)

effects:loop("WOOD CREAK", 1.5, function()
  return mix { { 0, 1, creak(0.8, { 32, 48, 95, 70 }, "wood", 290) }, { 0.88, 0.75, creak(0.5, { 64, 34, 14 }, "wood", 235) } }
end)

effects:loop("WOODEN CLACK RATTLE", 1.2, function()
  local clacks = series({ 0, 0.11, 0.4, 0.52, 0.8, 0.89, 1.02 }, function() return strike("wood", random(300, 460), 0.11) end)
  return mix { { 0, 1, clacks }, { 0, 0.45, rattle(1.05, 22, "wood", 500, 1000, 0.05) } }
end)

return effects
