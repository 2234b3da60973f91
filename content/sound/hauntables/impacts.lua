-- Things that hit, break, open and shut.
require "sound.lib.kit"

local effects = require("sound.lib.family").new("sfx/hauntables")

effects:sound("BONE SNAP FALL", function()
  local heap = series(beats(12, 0.11, 0.88), function(i) return strike("bone", 1300 - 65 * i + random(-120, 120), 0.1) end)
  return mix {
    { 0, 1, crack(2100) }, { 0, 0.7, strike("bone", 620, 0.07) }, { 0.28, 0.7, heap },
    { 0.98, 0.8, thud(140, 0.2) }, { 0.98, 0.7, bounce(4, 0.13, function() return strike("bone", 430, 0.12) end) },
  }:room(0.6)
end)

effects:sound("BOTTLE SMASH", function()
  return mix { { 0, 0.7, strike("glass", 640, 0.12) }, { 0.008, 1, shatter(0.7, 1700) }, { 0.04, 0.45, splash(0.6) } }:room(0.6)
end)

effects:sound("BULB SMASH", function()
  return mix { { 0, 1, thud(330, 0.07) }, { 0, 0.8, shatter(0.6, 3400) }, { 0.01, 0.35, arc(0.25, 100) * { 1, 0 } } }:room(0.5)
end)

effects:sound("CLICKY BOUNCE", function()
  return series(beats(14, 0.24, 0.8), function(i) return strike("bone", 1250 + 18 * i, 0.06), 0.92 ^ i end):room(0.5)
end)

effects:sound("CLUNKY HANDLE", function()
  return mix {
    { 0, 1, strike("metal", 310, 0.13) }, { 0, 0.7, thud(130, 0.12) }, { 0.06, 0.3, creak(0.22, { 120, 260 }, "metal", 900) },
    { 0.34, 0.7, strike("tin", 760, 0.07) }, { 0.41, 1, strike("metal", 230, 0.25) }, { 0.42, 0.2, boing(0.35, 330, 30) },
  }:room(0.5)
end)

effects:sound("CLUNKY TURN", function()
  local ratchet = pulses(0.62, { 11, 24, 13 }, 0.1):through("metal", 540, 0.07)
  return mix {
    { 0, 0.9, strike("wood", 190, 0.14) }, { 0.02, 0.7, ratchet }, { 0, 0.3, rumble(0.7, 260) },
    { 0.7, 1, thud(95, 0.25) }, { 0.7, 0.8, strike("metal", 175, 0.4) },
  }:room(0.6)
end)

effects:sound("COINS BOUNCE", function()
  local coins = series({ 0, 0.05, 0.14, 0.27 }, function()
    local pitch = random(2300, 3500)
    return bounce(6, random(0.16, 0.22), function() return strike("metal", pitch, 0.3) end)
  end)
  local spin = (pulses(0.7, { 12, 22, 70 }) * { 0.6, 1, 0.3 }):through("metal", 2750, 0.12)
  return mix { { 0, 1, coins }, { 0.7, 0.35, spin } }:room(0.5)
end)

effects:sound("CORK POP", function()
  local neck = tone(0.16, { { 0, 300 }, { 0.02, 720 }, { 0.16, 640 } }):decay(0.16)
  return mix {
    { 0, 1, neck }, { 0, 0.4, click(1800) }, { 0.04, 0.16, hiss(0.8, 6000) }, { 0.06, 0.16, bubbles(0.7, 60, 2000, 5000) },
  }:room(0.5)
end)

effects:sound("DARK DOOR OPEN", function()
  return mix {
    { 0, 1, strike("metal", 130, 0.35) }, { 0, 0.9, thud(70, 0.4) },
    { 0.15, 0.8, creak(1.4, { 16, 42, 60, 125, 85, 24 }, "wood", 170) }, { 0.3, 0.35, whoosh(1.5, { 180, 520, 260 }) },
  }:room(1.3, 0.4)
end)

effects:sound("DRAWERS OPEN SLAM", function()
  return series({ 0, 0.42, 0.76 }, function(i)
    local runners = pulses(0.2, { 160, 320 }, 0.9):through("wood", 260 + 50 * i, 0.04)
    return mix {
      { 0, 0.6, strike("wood", 380, 0.07) }, { 0, 0.55, runners },
      { 0.21, 1, strike("wood", 190 - 22 * i, 0.2) }, { 0.21, 0.7, thud(100, 0.16) },
      { 0.22, 0.25, rattle(0.12, 50, "metal", 1200, 2200, 0.08) },
    }
  end):room(0.5)
end)

effects:sound("EGG CRACK", function()
  local shell = series({ 0, 0.2, 0.33 }, function(i)
    return crackle(0.03 + 0.04 * i, 600, 3400 - 400 * i):decay(0.2) + click(1500) * 0.3
  end)
  return mix { { 0, 1, shell }, { 0.45, 0.5, squelch(0.25, { 1300, 500 }) }, { 0.68, 0.6, bubble(380) } }:room(0.4)
end)

effects:sound("GLASS CLINK", function()
  return mix {
    { 0, 1, strike("glass", 1870, 1.1) }, { 0.004, 0.7, strike("glass", 2350, 0.9) }, { 0.24, 0.55, strike("glass", 2350, 1) },
  }:room(0.6)
end)

effects:sound("GLASS CRACK", function()
  return series({ 0, 0.17, 0.25, 0.48, 0.56, 0.61 }, function(i)
    local split = mix { { 0, 1, crack(3600 + 300 * i) }, { 0, 0.5, strike("glass", 2300 + 330 * i, 0.12) } }
    return split, i == 1 and 1 or random(0.4, 0.8)
  end):room(0.6)
end)

effects:sound("GLASS FALL SMASH", function()
  return mix {
    { 0, 0.6, strike("glass", 1150, 0.3) }, { 0.05, 0.8, thud(120, 0.2) }, { 0.05, 1, shatter(1.3, 2200) },
    { 0.34, 0.5, shatter(0.6, 2900) },
  }:room(0.9, 0.3)
end)

effects:sound("LAMP CLANK", function()
  return mix {
    { 0, 1, strike("tin", 410, 0.7):tremolo(9, 0.6) }, { 0.02, 0.25, strike("glass", 2700, 0.3) },
    { 0.19, 0.55, strike("tin", 435, 0.7) },
  }:room(0.5)
end)

effects:sound("LID SLAM", function()
  return mix {
    { 0, 1, thud(85, 0.35) }, { 0, 1, strike("wood", 165, 0.3) }, { 0, 0.5, crack(1100) },
    { 0.03, 0.25, rattle(0.25, 40, "tin", 700, 1400, 0.1) }, { 0.12, 0.35, strike("wood", 180, 0.15) },
  }:room(1.1, 0.3)
end)

effects:sound("METAL SNAP CRACK", function()
  return mix {
    { 0, 1, crack(2800) }, { 0, 0.9, strike("metal", 690, 0.9):speed { 1.15, 0.9, 0.85, 0.85 } },
    { 0.01, 0.4, boing(0.6, { 190, 150 }, 33) },
    { 0.45, 0.35, bounce(3, 0.12, function() return strike("metal", 1500, 0.15) end) },
  }:room(0.6)
end)

effects:sound("PAGE FLICK", function()
  return series(beats(7, 0.17, 0.76), function(i)
    local page = mix { { 0, 1, whoosh(0.13, { 1500, 4200 }) }, { 0.05, 0.7, crackle(0.04, 500, 2800) }, { 0.08, 0.4, flap(0.05, 700) } }
    return page, 1 - 0.05 * i
  end):room(0.4)
end)

effects:sound("QUICK BONE CHOMP", function()
  return series(beats(4, 0.14), function(i)
    return mix { { 0, 1, strike("bone", 520 + 30 * i, 0.09) }, { 0.012, 0.8, strike("bone", 860, 0.05) }, { 0, 0.5, thud(180, 0.07) } }
  end):room(0.5)
end)

effects:sound("SANDBAG HIT", function()
  return mix {
    { 0, 1, thud(78, 0.4) }, { 0, 0.8, noise(0.2):bandpass(480, 0.8):decay(0.2) },
    { 0.04, 0.12, crackle(0.7, { 2500, 200 }, 3800) * { 1, 0 } },
  }:room(0.5)
end)

effects:sound("SMASH CRACK", function()
  return mix {
    { 0, 1, thud(90, 0.35) }, { 0, 1, crack(1500) }, { 0, 0.4, noise(0.5):bandpass(1300, 0.5):rough(90, 0.8):decay(0.5) },
    { 0.05, 0.55, rattle(0.8, { 90, 30, 8 }, "wood", 450, 1900, 0.07) * { 1, 0.2 } }, { 0.07, 0.8, crack(900) },
  }:room(0.8, 0.3)
end)

effects:sound("STAB", function()
  local quiver = (pulses(0.7, { 34, 27 }) * { 1, 0.3, 0 }):through("wood", 380, 0.05)
  return mix {
    { 0, 0.5, whoosh(0.06, { 2000, 4500 }) }, { 0.04, 1, thud(150, 0.14) }, { 0.04, 0.7, crack(1700) }, { 0.06, 0.55, quiver },
  }:room(0.4)
end)

effects:sound("SWORD CUT", function()
  local edge = (noise(0.14) * { 1, 0.4, 0 }):through("metal", 2150, 0.9)
  return mix { { 0, 1, whoosh(0.17, { 900, 3800, 1500 }) }, { 0.05, 0.65, edge }, { 0.09, 0.5, crack(3500) } }:room(0.6)
end)

effects:sound("WOODEN CREAKY OPEN", function()
  return mix {
    { 0, 0.8, strike("wood", 420, 0.08) }, { 0.05, 1, creak(0.95, { 35, 90, 190, 310, 380, 240 }, "wood", 480) },
    { 1, 0.6, strike("wood", 230, 0.16) },
  }:room(0.6)
end)

return effects
