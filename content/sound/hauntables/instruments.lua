-- Objects that make music, in the key of the town's tune.
require "sound.lib.kit"
local score = require "sound.lib.score"
local play = score.play

local effects = require("sound.lib.family").new("sfx/hauntables", { cost = 1 })

-- Instruments ring on for longer than a power lasts.
local function tune(name, make)
  effects:sound(name, function() return make():cut(2.4):fade(0, 0.5) end)
end

tune("BELL RING", function()
  return series({ 0, 0.17 }, function()
    return mix { { 0, 1, strike("glass", 1760, 2.6) }, { 0, 0.35, strike("bell", 880, 1.4) } }
  end):room(0.8)
end)

tune("BONGO", function()
  return score.drums(1.3, { ["high bongo"] = "X.xx..x.xoxo....", ["low bongo"] = "....X..x....X...", conga = "X...........X..." }):room(0.5)
end)

tune("DISCO", function()
  return mix {
    { 0, 1, score.drums(1.875, { kick = "X.X.X.X.", ["open hat"] = ".x.x.x.x", clap = "..x...x." }) },
    { 0, 0.8, play("slap bass", 128, "d2/8' d3' d2' d3' f2' f3' g2' a2'") },
    { 0, 0.7, play("strings", 128, "d5+f5+a5/8! r/8 r/16 d5+f5+a5/8. r/8 a5/16 c6 d6/4!") },
    { 0, 0.5, play("clavinet", 128, "r/8 f4+a4/16' f4+a4' r/8 f4+c5' r f4+a4' r/16 g4+b4' a4+c5/8'") },
  }
end)

tune("EVIL MUSIC", function()
  return mix {
    { 0, 1, play("harpsichord", 150, "d4+d5/16 f5 g#5 b5 d6 b5 g#5 f5 eb4+eb5/8' c#4+c#5' d4+g#4+d5/2") },
    { 0, 0.8, play("trombone", 150, "d2+d3/2 eb2/8 c#2 d2+g#2/2") },
  }:room(1.2, 0.3)
end)

tune("MAGIC HARP TWINKLE", function()
  return mix {
    { 0, 1, play("harp", 130, "d4/32 f4 g4 a4 c5 d5 f5 g5 a5 c6 d6 f6 a6/2") },
    { 0.55, 0.5, play("glockenspiel", 130, "a6/16 d7 f6 c7 g6 d7/4") },
  }:room(1.5, 0.4)
end)

tune("ORGAN BLAST", function()
  return play("church organ", 100, "d2+d3+a3+eb4+g#4+c5/8! d2+d3+a3+d4+f4+a4+d5/2!"):room(1.6, 0.4)
end)

tune("PIANO ECHO", function()
  return play("piano", 120, "d2+g#4+d5+eb5/8!"):echo(0.33, 5):room(1.6, 0.5)
end)

tune("PIANO SCALE", function()
  return play("piano", 120, "d4/32! e4 f4 g4 a4 bb4 c#5 d5 e5 f5 g5 a5 bb5 c#6 d6/8! d2+d3/4!"):room(0.9)
end)

tune("PLUCK BOING", function()
  return mix { { 0, 1, play("pizzicato", 120, "d4/4!") }, { 0.01, 0.9, boing(1.3, { 147, 220, 290 }, 13) } }:room(0.5)
end)

tune("STRING MUSIC", function()
  return mix {
    { 0, 1, play("violin", 140, "a4+e5/8! f5/16 e5 d5 c#5 d5 f5 g#5/8 a5/2") },
    { 0, 0.7, play("cello", 140, "a2/4! d3 bb2/8 a2/2") }, { 0, 0.6, play("pizzicato", 140, "a3/4!") },
  }:room(1.1, 0.3)
end)

tune("TUBA BLAST", function()
  local blast = mix { { 0, 1, play("tuba", 110, "a2/8!' d2/4.!") }, { 0, 0.6, play("trombone", 110, "a2/8!' d2/4.!") } }
  return blast:speed({ { 0.7, 1 }, { 1.1, 0.78 } }):drive(1.8):room(0.7)
end)

tune("TWANG", function()
  local plucked = play("banjo", 60, "d3/4!"):cut(1.1):speed(vibrato(1.1, { 1.12, 1, 0.97 }, 11, 0.05))
  local ruler = (pulses(0.9, { 44, 58, 80 }) * { 1, 0.4, 0.1, 0 }):through("wood", 330, 0.03)
  return mix { { 0, 1, plucked:fade(0, 0.4) }, { 0, 0.6, ruler } }:room(0.5)
end)

tune("XYLOPHONE", function()
  return play("xylophone", 150, "d5/16! f5 a5 f5 g#5 b5 d6 b5 a5/32 bb5 b5 c6 c#6/8 d6+d5/4!"):room(0.7)
end)

return effects
