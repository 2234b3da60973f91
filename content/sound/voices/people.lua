-- The townspeople: twelve voices, thirteen lines each. The tune of a line carries its feeling; each voice
-- draws its own wording of it and fills it with its own syllables.
local babble = require "sound.lib.babble"

local people = require("sound.lib.family").new("voices/people")

local voices = {
  ManCoward = { pitch = 150, size = 1.02, effort = 0.3, breath = 0.16, pace = 1.1, shake = 0.022, shakeRate = 7.5, syllables = { "mi", "bi", "we", "ne", "hu", "di" } },
  ManWeirdo = { pitch = 118, size = 1.08, effort = 0.7, grain = 0.2, pace = 0.95, range = 1.45, syllables = { "zi", "goi", "ni@", "lui", "y&", "wo" } },
  ManPosh = { pitch = 104, size = 0.92, effort = 0.35, grain = 0.06, pace = 0.82, range = 1.15, syllables = { "ha", "fo", "wo", "ra", "l@", "ho" } },
  ManPemvo = { pitch = 84, size = 0.88, effort = 0.65, grain = 0.42, pace = 0.92, range = 0.9, syllables = { "ga", "ro", "ba", "yo", "dum", "ha" } },
  WomanLudrask = { pitch = 232, size = 1.17, effort = 0.6, grain = 0.08, pace = 1.2, syllables = { "da", "ki", "lu", "n&", "ta", "be" } },
  WomanCool = { pitch = 172, size = 1.1, effort = 0.25, grain = 0.14, breath = 0.24, pace = 0.88, range = 0.8, syllables = { "ye", "mo", "su", "la", "wa", "n@" } },
  WomanPosh = { pitch = 262, size = 1.13, effort = 0.25, pace = 0.92, range = 1.25, shake = 0.024, syllables = { "lu", "du", "fi", "ho", "la", "pu" } },
  BoyNerd = { pitch = 268, size = 1.3, effort = 0.75, pace = 1.25, range = 0.85, syllables = { "ne", "ti", "gin", "de", "mi", "k&" } },
  BoyLudrask = { pitch = 244, size = 1.24, effort = 0.4, breath = 0.18, pace = 1.02, syllables = { "bo", "du", "wa", "go", "lo", "ma" } },
  BoyBrat = { pitch = 296, size = 1.28, effort = 0.85, grain = 0.25, pace = 1.08, range = 1.15, syllables = { "n&", "b&", "ya", "wa", "ga", "me" } },
  GirlLudrask = { pitch = 325, size = 1.36, effort = 0.55, pace = 1.22, range = 1.1, syllables = { "di", "ta", "ye", "bi", "ko", "ni" } },
  GirlSweet = { pitch = 365, size = 1.42, effort = 0.2, breath = 0.18, pace = 0.96, range = 0.9, syllables = { "li", "mu", "lo", "wi", "na", "mi" } },
}

local trembling = { shake = 0.045, shakeRate = 9 }
local yelling = { screaming = true, effort = 0.8, shake = 0.025, shakeRate = 8 }

-- Name, loudness, manner, and the wordings that a voice picks from. Chatter is quieter than fright.
local lines = {
  -- Level, then sagging.
  { "Converse Bored 1", -21, { effort = 0.2 }, "*/17:0 */15:-1 */15:-1 h@m/42:-2,-6", "m@/26:0,-1 _/8 */16:-1 */38:-2,-5", "*/20:-1 */20:-1 */20:-2 */34:-3,-6" },
  -- Skipping, and ending high.
  { "Converse Interested 1", -20, {}, "*/12:1 */11:5 */12:2 _/5 */11:3 */24:4,8", "o/17:3,7 _/5 */11:2 */11:5 */11:1 */22:3,8", "*/11:0 */16:6,4 */11:1 */11:4 */11:2 */21:5,9" },
  -- Quick, tight and stammering.
  { "Converse Nervous 1", -20, trembling, "b@/7:4 _/5 b@/7:4 _/5 */9:5 */9:4 */9:5 */20:4,6", "*/8:5 */8:4 _/9 he/7:6 he/7:5 he/8:4 _/6 */16:4,5", "@m/15:3 _/7 d@/7:5 _/4 d@/7:5 */9:4 */9:6 */14:5" },
  -- A question.
  { "Curious 1", -20, {}, "hum/38:-1,-1,7", "h@m/34:0,1,8", "mum/40:1,-2,6" },
  { "Curious 2", -20, {}, "*/13:0 */30:0,9", "ou/24:-1,6 _/5 */18:3,8", "*/12:2 */12:-1 e/24:2,9" },
  -- A step up, then a shaky fall.
  { "Worried 1", -19, trembling, "@/13:6 _/6 ou/40:2,0,-1", "o/15:5,7 nou/42:5,1,0", "*/13:7 _/4 wo@/40:4,2,-1" },
  { "Worried 2", -19, trembling, "uu@/52:3,7,5,1", "*/11:5 */12:7 _/4 i@/34:6,2", "hem/22:6,3 _/6 */32:7,4,2" },
  -- Small sobs, each lower than the last.
  { "Whimpering 1", -20, { shake = 0.05, shakeRate = 11, effort = 0.15, breath = 0.25 },
    "him/17:11,8 _/6 him/15:10,7 _/6 huum/42:9,8,3", "mi/24:8,12,9 _/7 hu/10:9 hu/10:8 hu/26:7,3", "hu/11:11 _/4 hu/11:10 _/9 nim/46:10,11,4" },
  -- A breath drawn sharply in.
  { "Gasp 1", -19, { breath = 0.7, swell = { 0.4, 1, 1 } }, "ha/27:4,12", "h@a/30:3,11", "h&/24:6,13" },
  { "Gasp 2", -19, { breath = 0.4 }, "hi/15:9,15 _/6 h@/14:6,4", "wo/19:5,14", "h@/9:6,9 _/5 ho/19:8,15" },
  -- One high arch.
  { "Scream 1", -18, yelling, "waa/72:9,16,17,16,11", "ya&/78:11,17,16,15,9", "aao/70:12,15,17,17,10" },
  { "Scream 2", -18, yelling, "iii/52:13,19,20,17", "a/15:12,16 _/4 ai/55:14,19,18,12", "ye&/58:18,19,16,10" },
  -- Wild swings, and a long fall.
  { "Freakout 1", -18, { screaming = true, effort = 0.85, shake = 0.07, shakeRate = 7 },
    "wa/15:12,18 */12:11 wa/15:14,20 */12:12 yaao/72:20,21,15,5", "*/10:14 */10:19 */10:12 */10:20 */10:13 aia/80:16,22,16,6",
    "ai/20:12,19 yai/18:13,20 yai/18:14,21 waau/66:21,17,4" },
}

for name, voice in pairs(voices) do
  for _, line in ipairs(lines) do
    people:sound(line[1] .. " Human" .. name, function()
      local manner = { pace = (voice.pace or 1) * random(0.94, 1.06) }
      for setting, value in pairs(line[3]) do manner[setting] = value end
      -- High voices have less far to go before a scream turns into a whistle.
      if manner.screaming then manner.range = voice.pitch > 240 and 0.8 or 1.05 end
      return babble(voice, line[math.floor(random(4, #line + 1))], manner):lowpass(5500):room(0.35, 0.1)
    end, line[2])
  end
end

return people
