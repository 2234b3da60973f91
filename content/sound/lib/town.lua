-- The town's tune, which each building plays in its own way. All arrangements share its tempo, key and
-- length, so that one can take over from another at any moment. It is in D minor, in four strains of
-- eight bars: a tiptoeing question (bar 1), its answer (9), a warm middle in F (17), the answer again (25).
local score = require "sound.lib.score"

local town = { tempo = 120, bars = 32 }
town.seconds = town.bars * 4 * 60 / town.tempo

local opening = [[
  d5/8 r a4 r d5 e5 f5/4 | a5/8 g#5 a5/4 f5 r | g5/8 r d5 r g5 a5 bb5/4 | a5/8 g#5 a5/4 d5 r |
  f5/4. d5/8 bb4/4 d5/8 f5 | ]]
town.question = opening .. "g5/4. d5/8 bb4/4 d5/8 g5 | g#5 r e5 r b4 d5 e5 d5 | c#5/4 e5 a4 r |"
town.answer = opening .. "g5/4. eb5/8 bb4/4 g5/8 bb5 | a5 r f5 r e5 g5 e5 c#5 | d5/4 a4 d5 r |"
town.middle = [[
  c5/2 f5/4 a5 | g5/2. e5/8 c5 | d5/2 f5/4 a5 | c6/2. a5/4 |
  bb5/4. a5/8 g5/4 f5 | a5/4. g5/8 f5/4 c5 | d5 g5 g#5 b5 | a5 g5/8 f5 e5/4 c#5 | ]]

-- Second voices: a slow line under the answer, one that moves while the middle holds, and little
-- remarks in the rests of the question.
town.underAnswer = "f4/2 a4 | d4 f4/4 a4 | bb4/2 g4 | f4 a4 | bb4 f4 | eb4 g4 | f4 g4 | f4/2. r/4 |"
town.underMiddle = [[
  a4/1 | bb4/4 g4 e4 g4 | f4/1 | e4/4 a4 c5 e4 | d4/2 f4/4 bb4 | c5/2 a4 | bb4 b4/4 g#4 | a4/2 g4 | ]]
town.remarks = "r/1 | r/2. a5/8 d6 | r/1 | r/2. f6/8 d6 | r/1 | r/1 | r/1 | r/2. e6/8 c#6 |"

town.chords = {
  question = "Dm | Dm | Gm | Dm | Bb | Gm | E7 | A7 |",
  answer = "Dm | Dm | Gm | Dm | Bb | Eb | Dm A7 | Dm |",
  middle = "F | C7 | Dm | Am | Bb | F | Gm E7 | A7 |",
}
town.chords.firstHalf = town.chords.question .. town.chords.answer
town.chords.all = town.chords.firstHalf .. town.chords.middle .. town.chords.answer

function town.piece()
  return score.piece { tempo = town.tempo, beatsInBar = 4, swing = 0.2 }
end

return town
