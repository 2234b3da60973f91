-- The ending: the town's tune at last in the major, handed from building to building as their results
-- are shown, then the tower's ten bells. Each passage is fitted to the seconds of the screen's sequence.
require "sound.lib.kit"
local score = require "sound.lib.score"

local music = require("sound.lib.family").new("music", { loudness = -20, cost = 10 })

local function building(tune, chords, lead, second, figure, bass)
  return function(piece)
    piece:part(lead, 0, 0.15):tune(1, tune)
    piece:part(second, -5, -0.4):figure(1, chords, figure, "f#3")
    piece:part(bass, -4):figure(1, chords, "R/4 F", "a1")
  end
end

-- From, to, how many beats fill that time, and who plays them.
local passages = {
  { 0, 1.1, 2, function(piece)
    piece:part("harp", -1):tune(1, "a3/16 c#4 e4 g4 a4 c#5 e5 g5")
    piece:part("timpani", -5):tune(1, "a2/16 a2 a2 a2 a2 a2 a2! a2!")
  end },
  { 1.1, 5.9, 8, building("d5/8 r a4 r d5 e5 f#5/4 | a5/8 g#5 a5/4 f#5 r |", "D | D", "oboe", "harpsichord", "1/8 3 2 3", "pizzicato") },
  { 5.9, 10.8, 8, building("g5/8 r d5 r g5 a5 b5/4 | a5/8 g#5 a5/4 d5 r |", "G | D", "vibraphone", "electric piano", "X/4' r/8 X'", "upright bass") },
  { 10.8, 15.5, 8, building("f#5/4. d5/8 b4/4 d5/8 f#5 | g5/4. e5/8 b4/4 g5/8 b5 |", "Bm | Em", "violin", "honky-tonk", "r/4 X'", "contrabass") },
  { 15.5, 18.7, 6, building("a5/8 r f#5 r g#5 b5 g#5 e5 | a5/4 c#6", "D E7", "accordion", "banjo", "1/8 X", "tuba") },
  { 17.63, 20.5, 5, function(piece)
    piece:part("strings", -2, -0.2):tune(1, "a2+e4+a4+c#5/2 a2+g4+c#5+e5/2.")
    piece:part("harp", -2, 0.35):tune(1, "r/2 a3/16 c#4 e4 g4 a4 c#5 e5 g5 a5 c#6 e6 g6")
  end },
  { 20.5, 23.5, 5, function(piece)
    piece:part("tubular bells", 1, 0.1):tune(1, "f#5/8 e5 d5 c#5 b4 a4 g4 f#4 e4 d4")
    piece:part("choir", -5, -0.3):tune(1, "d3+a3+f#4/2 g3+b3+d4 b2+f#3+d4/4")
  end },
  -- A chord for each change of the face in the painting.
  { 23.5, 26.3, 7, function(piece)
    local cadence = "g2+g3+bb3+d4+g4/2 a2+g3+c#4+e4+a4/4 "
    piece:part("brass", 1, 0.2):tune(1, cadence .. "d3+a3+d4+f#4+d5/2.")
    piece:part("strings", 0, -0.3):tune(1, cadence .. "d2+d3+a3+f#4+d5+a5/1")
    piece:part("timpani", -4):tune(1, "g2/2 a2/4 d3/1!")
    piece:part("celesta", -4, 0.4):tune(1, "r/2. d5/16 f#5 a5 d6 f#6 a6 d7/2")
  end },
}

music:sound("ending", function()
  local left, right = {}, {}
  for i, passage in ipairs(passages) do
    local from, to, beats, write = table.unpack(passage)
    local piece = score.piece { tempo = 60 * beats / (to - from), beatsInBar = 4, swing = beats == 8 and 0.2 or 0 }
    write(piece)
    local l, r = piece:perform(1.8, -9)
    left[i], right[i] = { from, 1, l }, { from, 1, r }
  end
  return sum(left):cut(27.2):fade(0, 0.8), sum(right):cut(27.2):fade(0, 0.8)
end)

return music
