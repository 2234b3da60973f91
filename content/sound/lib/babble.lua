-- Wordless speech, for people, ghosts and animals.
--
-- A line is syllables:  "mo/12:0 _/5 hau/40:2,7,5"
-- Each has its sounds, its length in hundredths of a second, and the pitches it passes through, in
-- semitones above the voice's own. It may start with a consonant, glides through its vowels (a e i o u,
-- @ as in "her", & as in "cat") and may end in m or n. _ is a pause, and * one of the voice's `syllables`.
--
-- A voice is { pitch, size, effort, grain, breath } as for `sing`, and may have a `pace`, a `range` that
-- scales its melodies, a `shake` (vibrato, as a share of the pitch) with its `shakeRate`, and a `swell`.
require "sound.lib.kit"

local mouths = {
  a = { 750, 1200, 2600 }, e = { 520, 1850, 2550 }, i = { 300, 2250, 3000 }, o = { 480, 820, 2550 },
  u = { 320, 760, 2350 }, ["@"] = { 500, 1400, 2400 }, ["&"] = { 690, 1680, 2450 },
  m = { 250, 1000, 2200 }, n = { 260, 1550, 2600 },
}

-- Where the mouth starts from, how loud the voice is meanwhile, and the pitch of any hiss.
local consonants = {
  m = { mouth = mouths.m, level = 0.4 }, n = { mouth = mouths.n, level = 0.4 },
  w = { mouth = { 290, 620, 2200 }, level = 0.45 }, y = { mouth = { 260, 2200, 3050 }, level = 0.5 },
  l = { mouth = { 340, 1100, 2850 }, level = 0.55 }, r = { mouth = { 330, 1080, 1450 }, level = 0.55 },
  b = { mouth = { 220, 850, 2150 }, level = 0.06 }, d = { mouth = { 220, 1700, 2650 }, level = 0.06 },
  g = { mouth = { 220, 1950, 2250 }, level = 0.06 },
  p = { mouth = { 300, 850, 2150 }, level = 0, hiss = 900 }, t = { mouth = { 300, 1700, 2650 }, level = 0, hiss = 4200 },
  k = { mouth = { 300, 1950, 2250 }, level = 0, hiss = 2000 }, f = { mouth = { 320, 1000, 2200 }, level = 0, hiss = 3400 },
  s = { mouth = { 300, 1500, 2650 }, level = 0, hiss = 5800 }, z = { mouth = { 260, 1500, 2650 }, level = 0.25, hiss = 5000 },
  h = { level = 0.3, breath = 1 },
}

local function addSyllable(track, voice, sounds, from, length, pitches)
  local function mark(control, time, value) table.insert(track[control], { from + time, value }) end
  local function shape(time, mouth)
    for i, formant in ipairs { "f1", "f2", "f3" } do mark(formant, time, mouth[i]) end
  end
  local onset, vowels = sounds:match("^([^aeiou@&]?)(.+)$")
  local consonant = consonants[onset]
  if not consonant then onset, vowels = "", sounds end
  local lead = consonant and math.min(0.045, length * 0.3) or 0
  local opening = lead + math.min(0.03, length * 0.2)

  if consonant then
    shape(lead * 0.7, consonant.mouth or mouths[vowels:sub(1, 1)])
    mark("level", lead * 0.3, consonant.level)
    mark("level", lead, consonant.level)
    if consonant.hiss then table.insert(track.hisses, { from + lead * 0.3, 0.16, hiss(lead * 1.2, consonant.hiss) }) end
  else
    mark("level", 0, 0)
  end
  mark("breath", 0, consonant and consonant.breath or voice.breath)
  mark("breath", lead, consonant and consonant.breath or voice.breath)
  mark("breath", opening, voice.breath)
  mark("breath", length * 0.9, voice.breath)

  local last = vowels:sub(-1)
  for i = 1, math.max(#vowels, 2) do
    local vowel = i <= #vowels and vowels:sub(i, i) or last
    shape(opening + (length * 0.88 - opening) * (i - 1) / math.max(#vowels - 1, 1), mouths[vowel] or error("cannot say " .. sounds))
  end
  local stress = 2 ^ (math.min(pitches[1], 8) / 24)
  mark("level", opening, stress)
  mark("level", length * 0.72, stress * (consonants[last] and 0.55 or 0.8))
  mark("level", length * 0.99, 0.08)
  for i, semitones in ipairs(pitches) do
    local along = #pitches > 1 and (i - 1) / (#pitches - 1) or 0.5
    mark("pitch", lead + (length * 0.95 - lead) * along, voice.pitch * 2 ^ (semitones * voice.range / 12))
  end
end

local usual = { breath = 0.08, pace = 1, range = 1, shake = 0.006, shakeRate = 5.5, swell = 1 }

-- `manner` changes some of the voice's settings for this line.
return function(speaker, line, manner)
  local voice = {}
  for _, settings in ipairs { usual, speaker, manner or {} } do
    for name, value in pairs(settings) do voice[name] = value end
  end
  local track = { pitch = {}, breath = {}, f1 = {}, f2 = {}, f3 = {}, level = { { 0, 0 } }, hisses = {} }
  local time, pick = 0, math.floor(random(0, 100))
  for token in line:gmatch("%S+") do
    local sounds, hundredths, melody = token:match("^([^/]+)/(%d+):?(.*)$")
    if not sounds then error("cannot read " .. token) end
    local length = hundredths / 100 / voice.pace
    if sounds == "_" then
      table.insert(track.level, { time + 0.005, 0 })
      table.insert(track.level, { time + length * 0.99, 0 })
    else
      if sounds == "*" then
        pick = pick + math.floor(random(1, #voice.syllables))
        sounds = voice.syllables[pick % #voice.syllables + 1]
      end
      local pitches = {}
      for number in melody:gmatch("[^,]+") do pitches[#pitches + 1] = tonumber(number) end
      addSyllable(track, voice, sounds, time, length, pitches)
    end
    time = time + length
  end
  time = time + 0.02
  table.insert(track.level, { time, 0 })

  track.pitch = unsteady(time, vibrato(time, track.pitch, voice.shakeRate, voice.shake), 17, 0.012)
  track.size, track.effort, track.grain = voice.size, voice.effort, voice.grain
  local sung = sing(time, track):highpass(70)
  -- A lift of the upper formants, where one vowel differs most from another.
  sung = (sung + sung:bandpass(2800, 0.8) * 1.2) * track.level * voice.swell
  return mix { { 0, 1, sung }, table.unpack(track.hisses) }
end
