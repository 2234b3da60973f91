-- The orchestra's gasp at a big scare. The music ducks under it for 1.6 seconds, and the game plays it
-- louder than it is stored.
require "sound.lib.kit"
local score = require "sound.lib.score"

local stings = require("sound.lib.family").new("sfx/stabs", { loudness = -20, cost = 2 })

-- Each is a list of { instrument, level, notes }.
local scores = {
  { { "brass", 0, "d3+g#3+d4+f4/8!' r/16 eb3+a3+eb4+f#4/2!" }, { "timpani", -2, "d2/8! r/16 a2/2!" } },
  { { "tremolo strings", 0, "c#5+d5+g#5+a5/2.!" }, { "piano", 0, "d1+d2+eb2/2.!" } },
  { { "church organ", 0, "d4+f4+a4/8 e4+g4+bb4 d2+f4+g#4+b4+d5/2" }, { "tubular bells", -5, "r/4 g#4/2!" } },
  { { "trombone", 0, "bb3+f3/8! a3+e3! g#3+d3/2!" }, { "tuba", -3, "bb1/8 a1 g#1/2" }, { "pizzicato", -3, "bb4/8! a4! g#4!" } },
  { { "xylophone", -2, "d5/32 f5 g#5 b5 d6 f6 g#6/8!" }, { "strings", 0, "r/8. d3+g#4+f5+b5/2!" }, { "timpani", -3, "r/8. d2/2!" } },
  { { "choir", 0, "d3+a3+eb4+g#4+d5/2.!" }, { "tubular bells", -2, "d4+eb4/2.!" }, { "contrabass", -5, "d2/2.!" } },
  { { "muted trumpet", 0, "g#4+d5+g5/12!' g#4+d5+g5' g#4+d5+g5' a4+eb5+g#5/4.!" }, { "timpani", -3, "a2/12 a2 a2 d2/2!" } },
  { { "harpsichord", -1, "b5+d6/32! g#5 f5 d5 b4 g#4 f4 d4 d3+g#3+d4/2!" }, { "bassoon", -2, "r/4 d2+g#2/2!" }, { "tremolo strings", -5, "d6+eb6/2." } },
  { { "horn", 0, "d3+a3/16! d4+a4/8.! eb4+bb4/2!" }, { "piccolo", -8, "r/4 a6/32 bb6 a6 bb6 a6 bb6 a6 bb6 a6/8" }, { "timpani", -2, "d2/4! eb2/2!" } },
}

for number, parts in ipairs(scores) do
  stings:sound("SCARE STING " .. number, function()
    local piece = score.piece { tempo = 140, beatsInBar = 4 }
    for i, part in ipairs(parts) do
      piece:part(part[1], part[2], ({ -0.2, 0.3, 0 })[i]):tune(1, part[3], { velocity = 98 })
    end
    if number % 2 == 1 then piece:part("drums", -9, 0.2):beat(1, 1, { crash = "x" }) end
    local left, right = piece:perform(1.5, -8)
    return left:cut(2):fade(0, 0.7), right:cut(2):fade(0, 0.7)
  end)
end

return stings
