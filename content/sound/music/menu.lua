-- The title waltz. It is no longer than the town's tune, which takes over from wherever it has got to.
local score = require "sound.lib.score"

local music = require("sound.lib.family").new("music", { loudness = -20, seamless = true, cost = 8 })

local call = [[
  a4/4 d5 f5 | bb5/2 a5/8 f5 | g5/4. f5/8 d5/4 | e5/2 a4/4 | a4 d5 f5 | c6/2 bb5/8 a5 | bb5/4 g5 d5 | e5/2. | ]]
local reply = [[
  a4/4 d5 f5 | bb5/2 a5/8 f5 | g5/4. a5/8 bb5/4 | a5/2 f#5/4 | g5 bb5 d6 | a5/4. f5/8 d5/4 | e5 g5 c#5 | d5/2. | ]]
local middle = [[
  d5/8 f5 bb5/4 d6 | c6/4. g5/8 e5/4 | c5/8 e5 a5/4 c6 | a5/4. f5/8 d5/4 |
  bb4/8 d5 g5/4 bb5 | bb5/8 a5 g5/4 e5 | f5 a5 c6 | c#6 a5 e5 | ]]
local underCall = "f4/2. | d4/2 f4/4 | bb4/2. | a4/4 g4 e4 | f4/2. | a4/2 f4/4 | d4/2 bb4/4 | a4 g4 c#4 |"
local underReply = "d4/2. | f4/2 d4/4 | bb3/2 d4/4 | c4/2 a3/4 | bb3/2 g4/4 | f4/2. | g4/2 e4/4 | f4/2. |"

local callChords = "Dm | Bb | Gm | A7 | Dm | F | Gm | A7 |"
local replyChords = "Dm | Bb | Gm | D7 | Gm | Dm | A7 | Dm |"
local middleChords = "Bb | C | Am | Dm | Gm | C7 | F | A7 |"
local verseChords = callChords .. replyChords

music:loop("menu", 60, function()
  local piece = score.piece { tempo = 120, beatsInBar = 3 }
  piece:part("celesta", 0, 0.15):tune(1, call):tune(9, reply):tune(33, reply, { octave = 1, velocity = 70 })
  piece:part("clarinet", -5, -0.3):tune(9, underReply):tune(25, underCall)
  piece:part("flute", 0, 0.2):tune(17, middle)
  piece:part("ocarina", -1, 0.05):tune(25, call)
  piece:part("strings", -8, -0.25):figure(17, middleChords, "X/2.", "a3", { velocity = 64 })
  piece:part("strings", -1, -0.15):tune(33, reply)
  piece:part("horn", -6, 0.35):tune(33, underReply)
  piece:part("pizzicato", -7, -0.45):figure(1, verseChords, "r/4 X X", "f3"):figure(25, verseChords, "r/4 X X", "f3")
  piece:part("harp", -6, 0.45):figure(17, middleChords .. verseChords, "1/8 2 3 4 5 3", "d3")
  piece:part("upright bass", -5):figure(1, verseChords .. middleChords .. verseChords, "R/2 r/4", "g1")
  piece:part("tubular bells", -9, -0.35):tune(1, "d4/2. |"):tune(16, "r/4 a4 d4 |"):tune(25, "d4/2. |"):tune(40, "r/4 f4 a4 |")
  piece:part("drums", -19, 0.5):beat(17, 40, { triangle = "o.." })
  return piece:perform(2.5, -8)
end)

return music
