-- Things wet, rubbery or scribbling.
require "sound.lib.kit"
local babble = require "sound.lib.babble"

local effects = require("sound.lib.family").new("sfx/hauntables")

effects:sound("CARTOON SPIN", function()
  local turns = { 6, 15, 20, 9 }
  local air = noise(1.2):bandpass(vibrato(1.2, { 700, 1700, 900 }, turns, 0.45), 4):tremolo(turns, 0.9)
  return mix { { 0, 1, air:fade(0.01, 0.3) }, { 0, 0.7, whistle(1.2, vibrato(1.2, { 520, 1250, 1500, 800 }, turns, 0.12)) } }:room(0.4)
end)

effects:sound("CHALK WRITING", function()
  local strokes = series({ 0, 0.24, 0.4, 0.7, 0.86 }, function()
    local grit = crackle(0.15, 1500, random(2200, 3400)):fade(0.01, 0.06)
    return mix { { 0, 0.9, strike("wood", random(700, 900), 0.035) }, { 0.01, 1, grit } }
  end)
  return mix { { 0, 1, strokes }, { 1.05, 0.7, squeak(0.4, { 2300, 2750, 2600, 3000 }) } }:room(0.5)
end, -20)

effects:sound("GOOPY DROOP", function()
  local sag = vibrato(1, { 380, 210, 85 }, { 11, 5 }, 0.1)
  return mix {
    { 0, 1, squelch(1, { 1500, 700, 280 }) }, { 0, 0.7, tone(1, sag, "triangle"):fade(0.01, 0.4) },
    { 0.3, 0.6, bubbles(0.6, 8, 150, 330) }, { 1.05, 0.9, bubble(170) }, { 1.05, 0.5, squelch(0.14, 900) },
  }:room(0.4)
end)

effects:sound("MERMAID SPLASH", function()
  local song = babble({ pitch = 587, size = 1.2, effort = 0.2, shake = 0.02 }, "la/22:0 la/28:7 lau/45:3")
  return mix {
    { 0, 1, splash(0.9) }, { 0, 0.7, thud(130, 0.2) }, { 0.35, 0.45, song }, { 0.6, 0.3, bubbles(0.8, 10, 900, 2200) },
  }:room(1.1, 0.35)
end)

effects:sound("PEN SCRATCH", function()
  local nib = noise(0.75):bandpass(vibrato(0.75, 4300, { 7, 11, 8 }, 0.25), 3):tremolo({ 14, 22, 16 }, 1):rough(6, 0.6)
  return mix {
    { 0, 0.6, click(2400) }, { 0, 1, nib:fade(0.005, 0.08) }, { 0.84, 1, whoosh(0.22, { 2800, 6000 }):rough(200, 0.8) },
    { 1.12, 0.7, strike("wood", 950, 0.04) },
  }:room(0.3)
end, -20)

effects:sound("PLOP WOBBLE", function()
  local jelly = tone(0.9, vibrato(0.9, { 210, 250 }, { 12, 7 }, { 0.35, 0.08 }), "triangle"):tremolo({ 12, 7 }, 0.6)
  return mix { { 0, 1, bubble(330) }, { 0, 0.4, squelch(0.08, 1400) }, { 0.07, 0.8, jelly:decay(1.6, 0.02):fade(0, 0.2) } }:room(0.4)
end)

effects:sound("SQUEAKY STRETCH", function()
  return mix {
    { 0, 1, squeak(0.38, { 340, 620, 700 }) }, { 0.36, 1, squeak(0.65, vibrato(0.65, { 560, 980, 1500 }, 17, 0.05)) },
    { 0, 0.45, creak(1, { 50, 130, 240 }, "skin", 800) },
  }:room(0.4)
end)

effects:sound("SQUISHY TENTACLE", function()
  local slaps = series({ 0, 0.3, 0.52 }, function(i) return squelch(0.3, i == 2 and { 1900, 500 } or { 450, 1100, 2100 }) end)
  local suckers = series(beats(5, 0.07), function(i) return bubble(420 + 130 * i) end)
  return mix { { 0, 0.7, thud(160, 0.1) }, { 0, 1, slaps }, { 0.85, 0.7, suckers } }:room(0.4)
end)

effects:sound("STRETCH SNAP", function()
  return mix {
    { 0, 0.75, creak(0.3, { 90, 260, 620 }, "skin", 700) }, { 0, 0.4, squeak(0.3, { 300, 520, 1100 }) },
    { 0.3, 1, crack(2400) }, { 0.3, 0.8, boing(0.55, { 130, 90 }, 24) },
  }:room(0.5)
end)

effects:sound("WATER DRIP", function()
  return series({ 0, 0.42, 0.7 }, function(i)
    return mix { { 0, 0.25, click(3500) }, { 0.012, 1, bubble(({ 820, 1120, 690 })[i]) } }
  end):room(1, 0.3)
end)

effects:sound("WATER SHOOT", function()
  local jet = noise(0.9):bandpass({ 1500, 3400, 3000, 1800 }, 1.4):rough(45, 0.6):fade(0.008, 0.3)
  return mix { { 0, 0.6, bubble(260) }, { 0, 1, jet }, { 0.1, 0.55, bubbles(1, 75, 500, 2400) }, { 0.7, 0.7, splash(0.6) } }:room(0.5)
end)

effects:sound("WHISTLE DIP", function()
  return whistle(0.95, vibrato(0.95, { 1750, 1250, 720, 480, 560, 1050 }, 6.5, 0.015)):room(0.5)
end, -20)

effects:sound("WHISTLE HOP", function()
  return series(beats(3, 0.23), function(i)
    return whistle(0.13 + 0.04 * i, { 450 + 110 * i, 700 + 220 * i, 950 + 360 * i })
  end):room(0.5)
end, -20)

effects:sound("ZIP FLIP", function()
  local teeth = pulses(0.3, { 110, 330, 780 }, 0.12):through("tin", 1500, 0.008)
  return mix {
    { 0, 1, teeth }, { 0.28, 0.8, whoosh(0.2, { 700, 2600, 900 }) }, { 0.3, 0.5, whistle(0.14, { 900, 2100 }) },
    { 0.52, 0.8, flap(0.1, 600) },
  }:room(0.4)
end)

return effects
