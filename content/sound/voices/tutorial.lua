-- The spoken lines of the tutorial, one for each panel.
require "sound.lib.kit"

-- The narrator stands a little in front of the effects and the music.
local voices = require("sound.lib.family").new("voices/tutorial", { loudness = -16, cost = 0.5 })

local lines = {
  "Hello, Qel. Being a ghost is easy. Let me show you.",
  "Steer to float about. Walls cannot stop you.",
  "The town is full of noisy people. Scare them all away!",
  "People cannot see you. But you can get inside their things.",
  "Float over to the bell, and possess it.",
  "Every object has its own powers. They are shown below.",
  "Fear fills the atmosphere bar, and that unlocks more powers.",
  "There is enough atmosphere now. Ring the bell!",
  "Splendid! Scares work best up close, when people are looking.",
  "Out you pop! To leave an object, possess again. Some objects can be pushed about, too.",
  "Nine of your friends are hiding in town, dressed up as the living.",
  "The last power of an object near each friend will set them free.",
  "Up here are the people left in each building, and a bell for every ghost.",
  "Empty the town, and bring your friends home. Happy haunting!",
}

-- Words that the reader gets wrong as they are written.
local respelled = { Qel = "Kell", object = "obbject" }

for number, line in ipairs(lines) do
  voices:sound("line" .. number, function()
    -- Each sentence is read by itself, so that it gets its own tune and a breath after it.
    local layers, time = {}, 0
    for sentence in line:gmatch("[^.!]+[.!]") do
      local spoken = say(sentence:gsub("%a+", respelled), sentence:find("!") and 200 or 180, 0.92)
      layers[#layers + 1] = { time, 1, spoken }
      time = time + spoken:seconds()
    end
    -- Read dry, with only the rumble taken off: a lift of the treble or a room around the voice blurs the
    -- consonants, and costs more words than it gives warmth.
    return mix(layers):highpass(150)
  end)
end

return voices
