-- The ghosts: their moans, their cries on entering and leaving an object, and, for the nine who are hiding
-- among the living, their muttering and the fright that brings them back to themselves.
require "sound.lib.kit"
local babble = require "sound.lib.babble"
local play = require("sound.lib.score").play

local ghosts = require("sound.lib.family").new("voices/ghosts specials", { cost = 0.3 })

-- `colour` is what the character's voice passes through, `token` a small sound that goes with them, and
-- `bell` the note of their bell in the tower. A voice heard three semitones up is still itself, so no two
-- may differ by their pitch alone: each also has a mouth, a breath, a grain or a colour of its own. The
-- content tests hold every moan farther from each other ghost's, by the outline of its spectrum, than from
-- itself played three semitones higher.
local cast = {
  Boy = { pitch = 382, size = 1.62, effort = 0.1, breath = 0.14,
    token = function() return strike("bell", 1175, 0.5) end,
    moans = { "wuuu/62:0,5,3,-1", "buuo/58:5,6,0", "u/18:0,2 huu/42:7,5", "wouu/66:-2,0,7", "wu/19:4 wu/17:2 wuu/32:0,5" },
    possess = "hi/20:2,9", unpossess = "wii/30:9,11,4" },
  Captain = { pitch = 70, size = 0.97, effort = 0.7, grain = 0.9, bell = "d4",
    colour = function(wave) return wave + wave:lowpass(350) * 2 end,
    token = function() return series({ 0, 0.13 }, function() return strike("bell", 587, 0.5) end) end,
    moans = { "ha@/62:2,5,-2", "yo/22:4 hou/42:0,-3", "rao/66:-2,3,4,-1" }, possess = "ho/20:3,7", unpossess = "ha/13:6 ha/22:3,-1",
    mutters = { "ga/16:2 ro/14:0 dum/24:-2 _/10 ha@/40:3,-3", "yo/20:0 ho/20:5 ba/13:3 da/13:2 rom/36:0,-2" },
    fright = "wa/22:3,9 _/8 hoaa@/105:10,15,13,2" },
  Nurse = { pitch = 258, size = 1.38, effort = 0.2, breath = 0, bell = "c#5",
    colour = function(wave) return wave:lowpass(1100, 1.2) end,
    token = function() return series({ 0, 0.1 }, function() return strike("glass", 2400, 0.2) end) end,
    moans = { "nuu/60:4,5,0", "de@/28:5,2 de@/34:3,-1", "oou/62:0,7,4" }, possess = "hu/18:4,9", unpossess = "ta/13:7 ta/20:4,2",
    mutters = { "tu/9:5 _/5 tu/9:5 _/5 tu/9:4 _/8 de@/36:5,-1", "ne/13:2 si/13:5 pe/12:3 li/32:1,6" },
    fright = "o/16:7,11 _/7 iiia/105:12,18,17,6" },
  Thief = { pitch = 135, size = 1.05, effort = 0.8, breath = 0.8, grain = 0.2, bell = "a4",
    colour = function(wave) return wave:highpass(900) end,
    token = function() return rattle(0.18, 55, "metal", 2300, 3600, 0.16) end,
    moans = { "he/13:7 he/13:5 he/13:3 he@/26:2,-1", "sui@/62:0,6,1" }, possess = "si/18:3,9", unpossess = "ni&/28:8,2",
    mutters = { "si/14:2 ki/11:1 si/14:3 ki/11:1 _/10 he/10:6 he/14:4", "mi/12:0 nim/16:2 _/6 maim/46:1,6,-1" },
    fright = "yi/15:8,15 _/9 yi/13:10,17 _/6 y&a/85:16,20,7" },
  Chef = { pitch = 330, size = 1.29, effort = 0.7, range = 1.3, bell = "f#4",
    colour = function(wave) return wave:highpass(600) * 0.5 + wave:bandpass(1300, 6) * 4 end,
    token = function() return strike("tin", 520, 0.4) end,
    moans = { "mum/62:0,5,-1", "o/16:2 lo/16:5 loo/34:4,0", "bua/60:-1,6,2" }, possess = "ho/19:1,7", unpossess = "wa/14:2 la/24:7,5",
    mutters = { "num/15:2 num/15:3 num/16:2 _/8 mua/36:1,8", "bo/13:0 ne/12:3 pe/12:2 to/16:6 ni/32:3,-1" },
    fright = "ma/15:5 mo/15:8 _/5 miaa/100:11,14,12,2" },
  Diver = { pitch = 122, size = 0.69, effort = 0.2, bell = "e4",
    colour = function(wave) return wave:lowpass(1100, 3):tremolo(17, 0.6) end,
    token = function() return bubbles(0.3, 22, 300, 900) end,
    moans = { "buuo/62:0,4,-1", "lu/17:4 lu/17:2 luu/32:0,-2", "gou/62:-2,2,6" }, possess = "gum/20:5,0", unpossess = "bua/28:0,8",
    mutters = { "bu/14:1 lu/12:3 bu/14:0 lum/34:2,-2", "go/18:0,3 _/10 bo/12:2 lo/12:1 bu/30:0,5" },
    fright = "bu/13:4 bu/12:8 bu/12:11 waou/98:14,16,3" },
  Clown = { pitch = 215, size = 1, effort = 0.8, range = 1.4, breath = 0.13, bell = "d5",
    colour = function(wave) return wave:drive(5):bandpass(1500, 1.5) end,
    token = function() return buzz(0.16, { 370, 440, 415 }, 2200):bandpass(1300, 1.5) end,
    moans = { "hu/12:7 hu/12:4 hu/12:7 hui/28:2,8", "woi/60:0,8,-2,5", "h&/15:8 h&/14:5 hau/34:3,-2" }, possess = "hoi/20:0,9", unpossess = "yu/13:3 hu/24:9,5",
    mutters = { "du/12:0 bi/12:4 du/12:0 bi/12:4 dau/30:7,2", "hi/9:8 hi/9:7 hi/9:6 _/8 ho/14:0 ho/24:-2" },
    fright = "wo/17:2,9 wo/17:4,11 wo/17:6,13 wai/82:13,14,1" },
  Phantom = { pitch = 146, size = 0.67, effort = 0.75, shake = 0.04, shakeRate = 5.5, breath = 0.73, bell = "g4",
    colour = function(wave) return wave + wave:bandpass(2900, 2) * 3 end,
    token = function() return play("church organ", 120, "d4+f4+g#4/8") end,
    moans = { "aao/68:7,7,0", "mua/24:0,5 ha/16:3 ha/26:0", "loo/66:0,3,8,7" }, possess = "ha/22:7,8", unpossess = "hao/32:8,0",
    mutters = { "la/20:0 la/20:3 la/20:7 loo/52:8,7", "mi/16:5 mi/16:5 mi/16:5 _/6 maa/48:0,0" },
    fright = "no/24:7 _/6 noaa/108:12,19,19,7" },
  Actor = { pitch = 84, size = 1.22, effort = 0.1, range = 1.5, shake = 0.02, breath = 0.38, bell = "b4",
    colour = function(wave) return wave + wave:highpass(2000) * 1.2 end,
    token = function() return play("harp", 160, "d5/32 f5 a5 d6/8") end,
    moans = { "o/22:6,5 wou/44:3,-3", "a/15:0 laa/50:6,4,-2", "haai/66:7,5,-1" }, possess = "a/10:1 ha/17:7", unpossess = "a/11:2 diu/28:6,0",
    mutters = { "fo/14:0 ra/30:5,3 _/12 me/12:1 lo/14:4 da/36:2,-4", "o/34:7,2 _/10 wi/13:1 da/13:3 mou/38:5,-2" },
    fright = "a/20:6,9 _/7 o/20:8,11 _/7 aao/85:13,12,-2" },
  Pharaoh = { pitch = 100, size = 0.66, effort = 0.9, breath = 0.65, grain = 0.1, bell = "e5",
    colour = function(wave) return wave:bandpass(700, 2.5) * 3 + wave * 0.15 end,
    token = function() return rattle(0.28, 70, "tin", 2400, 4200, 0.06) end,
    moans = { "maaom/68:0,1,4,1,0", "ra/24:4,5 hum/42:1,0", "uoa/66:7,8,4,1" }, possess = "hom/22:0,4", unpossess = "ka/30:5,1",
    mutters = { "a/18:0 mun/22:1 ha/16:4 tem/40:1,0", "ne/15:4 fe/15:5 ru/20:4 _/8 kaam/44:1,0" },
    fright = "ha/22:4,8 _/7 raaau/108:12,16,13,1" },

  -- The guests, whose one moan is as long as their animation.
  Ovrel = { pitch = 65, size = 0.73, effort = 0.8, breath = 0,
    colour = function(wave) return wave + wave:bandpass(200, 3) * 3 end,
    token = function() return thud(70, 0.35) end,
    moans = { "ouu/95:0,7,9,5 wuoom/130:4,7,2,-3" }, possess = "om/26:4,0", unpossess = "mua/34:0,7" },
  Tabbet = { pitch = 480, size = 1.6, effort = 0.1,
    token = function() return pulses(0.2, 28):through("wood", 900, 0.04) end,
    moans = { "ri/24:0,5 ri&u/64:3,7,-1" }, possess = "ri/17:0,7", unpossess = "m&u/25:6,1" },
  Quimb = { pitch = 620, size = 1.6, effort = 0.25,
    token = function() return bubble(900) end,
    moans = { "kui/20:0,6 bi/15:4 bim/29:8,3" }, possess = "pi/13:3,9", unpossess = "bu/9:0 wi/15:5,10" },
  Zurrow = { pitch = 160, size = 1.02, effort = 0.95, grain = 0.3,
    colour = function(wave) return wave * (tone(wave:seconds(), 75) + 0.5) end,
    token = function() return arc(0.12, 160) end,
    moans = { "zuo/48:9,11,0" }, possess = "zi/16:0,12", unpossess = "zau/24:12,0" },
  Yarrix = { pitch = 158, size = 1.5, effort = 0.1, breath = 0.53, grain = 0.65,
    token = function() return crackle(0.25, 180, 3000) end,
    moans = { "y&/38:0,7 ri/20:5 rii/45:9,2" }, possess = "ki/16:4,10", unpossess = "ya@/27:9,1" },
}

local function speak(ghost, line, manner)
  local wave = babble(ghost, line, manner)
  return ghost.colour and ghost.colour(wave) or wave
end

-- The dead waver, and are followed by a whisper of themselves.
local function wail(ghost, line)
  local voice = speak(ghost, line, { shake = ghost.shake or 0.028, shakeRate = ghost.shakeRate or 6.5 })
  return mix { { 0, 1, voice }, { 0.03, 0.16, speak(ghost, line, { breath = 0.95 }) } }
end

for name, ghost in pairs(cast) do
  for number, line in ipairs(ghost.moans) do
    ghosts:sound(name .. " Moan " .. number, function() return wail(ghost, line):room(0.9, 0.3) end)
  end

  -- Sucked in with a plop, and blown out again.
  ghosts:sound(name .. " Possess", function()
    return mix { { 0, 0.35, whoosh(0.24, { 2600, 1100, 400 }) }, { 0, 1, wail(ghost, ghost.possess) },
      { 0.2, 0.8, bubble(170 + ghost.pitch / 3) }, { 0.22, 0.35, ghost.token() } }:room(0.6)
  end, -19)
  ghosts:sound(name .. " Unpossess", function()
    return mix { { 0, 0.7, bubble(380 + ghost.pitch / 2) }, { 0, 0.2, ghost.token() }, { 0.02, 0.3, whoosh(0.36, { 450, 1400, 3400 }) },
      { 0.06, 1, wail(ghost, ghost.unpossess) } }:room(0.8, 0.3)
  end, -19)

  for number, line in ipairs(ghost.mutters or {}) do
    ghosts:sound(name .. " speak " .. number, function() return speak(ghost, line):room(0.35, 0.1) end, -19)
  end

  -- A fright, the old body dropping, the ghost rising out of it, and their own bell far off.
  if ghost.fright then
    ghosts:sound(name .. " Death", function()
      return mix {
        { 0, 1, speak(ghost, ghost.fright, { effort = 0.85, shake = 0.035, shakeRate = 7.5 }) },
        { 1.4, 0.8, thud(90, 0.3) }, { 1.4, 0.4, flap(0.25, 400) }, { 1.45, 0.5, ghost.token() },
        { 1.6, 0.4, play("harp", 150, "d4/32 f#4 a4 d5 f#5 a5 d6/4") }, { 1.6, 0.25, whoosh(0.7, { 400, 3000 }) },
        { 1.95, 0.6, play("tubular bells", 60, ghost.bell .. "/4") },
      }:room(1, 0.25):cut(3.2):fade(0, 0.7)
    end)
  end
end

return ghosts
