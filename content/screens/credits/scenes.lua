-- The four scenes of the opening film, each a function from its own frame number to layers. Qel alone is
-- in colour, as if tinted by hand.

local boy = require "screens.common.boy"
local clip = require "lib.clip"
local ghost = require "town.ghost.ghost"
local names = require "town.ghost.names"
local night = require "screens.common.night"
local recolour = require "screens.common.recolour"
local sepia = require "screens.credits.sepia"
local svg = require "lib.svg"
local track = require "lib.track"
local ui = require "lib.ui"

local place, wave = clip.place, night.wave
local sets = svg.load("screens/credits/sets.svg").pieces
local effects = svg.load("lib/effects.svg").pieces

local scenes = {}

local BELLS, FRIENDS, BEAT, GROUND = 10, 9, 14, 250
local CLOSE_UP = { resolution = 2.6 }

local parts = {}
for id, piece in pairs(svg.load("screens/credits/players.svg").pieces) do parts[id] = svg.picture(piece, CLOSE_UP) end
local puff = svg.picture(effects.puff, { resolution = 5 })

--- A function from a frame to the pose that these keys give.
local function keyed(keys)
  local poses = track.compile(keys, nil, error)
  return function(frame) return poses(frame)[1] end
end

local function hop(frame, phase) return math.abs(wave(frame, 2 * BEAT, phase)) end

--- A word that bursts out at `pose` when its `age` is 0, and is gone `life` frames later.
local function noise(text, size)
  local word = svg.text(text, { font = "title", size = size, align = "middle", outline = 5 })
  return function(age, life, pose)
    return age >= 0 and age < life and place(place(word, { y = -1.5 * age, s = track.EASES.back(math.min(1, (age + 1) / 5)) }), pose)
  end
end
local oom, pah, boom, boo = noise("Oom!", 60), noise("Pah!", 60), noise("Boom!", 60), noise("Boo!", 130)

local function band(frame, y)
  return { oom(frame % (2 * BEAT), BEAT, { x = -450, y = y, r = -12 }), pah((frame + BEAT) % (2 * BEAT), BEAT, { x = -390, y = y - 50, r = 8 }),
           boom((frame + BEAT // 2) % (2 * BEAT), BEAT + 4, { x = 440, y = y - 10, r = 10 }) }
end

-- The belfry.

local belfry = svg.picture(sets.belfry, { resolution = 1.2, area = { -620, -320, 1240, 640 } })
local RINGERS = { 10, 2, 6, 7, 1, 3, 4, 5, 9, 8 }

local function bellX(number) return 108 * (number - 5.5) end

--- A bell and its rope, pulled down by `pull`, from -1 to 1.
local function bell(number, pull)
  return { place(sets.rope, { x = bellX(number) + 22, y = -236, sy = 1.2 + 0.14 * pull }),
           place(sets.bell, { x = bellX(number), y = -238, r = 26 * pull, s = 1.15 - 0.04 * number }) }
end

function scenes.ringing(frame)
  local bells, ringers, notes = {}, {}, {}
  for number, id in ipairs(RINGERS) do
    local pull = wave(frame, 36, -number / BELLS)
    local pose = { x = bellX(number) - 4, y = 70 + 36 * pull, r = 5 * pull, s = id == 1 and 0.68 or 1 }
    bells[number] = bell(number, pull)
    ringers[number] = place(id == 1 and boy.pose(frame, { tail = -75, arm = -50 }) or sepia(ghost.portrait(id, 1.45)), pose)
    local age = (frame / 36 - number / BELLS - 0.25) % 1
    notes[number] = place(effects.note, { x = bellX(number) - 30 * age, y = -130 + 90 * age, s = 1.6 * math.sin(math.pi * age), r = 20 * pull })
  end
  return place({ sepia { belfry, bells, notes }, ringers }, { s = 1.05 - frame / 1200 })
end

local RESOLVE = 38
local brooding = keyed { { 1, y = 70, r = 12, s = 1.1 }, { RESOLVE - 6, y = 90, r = 16 }, { RESOLVE, y = 100, sy = 0.86 },
                         { RESOLVE + 7, y = 30, r = -6, sy = 1, s = 1.3, ease = "back" } }

function scenes.alone(frame)
  local bells, resolved = {}, frame >= RESOLVE
  for number = 1, BELLS do bells[number] = bell(number, 0.1 * hop(frame)) end
  local tear = frame % 18
  return place({
    sepia { belfry, bells, place(band(frame, 190), { s = 0.8 }) },
    place({ boy.pose(frame, { mood = resolved and "sly" or "sad", tail = resolved and -35 or -60, arm = resolved and -40 or 75 }),
            not resolved and place(effects.drop, { x = -10, y = 22 + tear * tear / 4, sy = -1 }) }, brooding(frame)),
  }, { s = 1 + frame / 500 })
end

-- The street.

local street = {
  place(night.sky, { y = -60 }),
  place(night.picture("street", 2.4, { -320, 90, 640, 184 }), { y = -420, s = 2 }),
  ui.veil(0.3), svg.picture(sets.pavement, { resolution = 0.8 }), svg.picture(sets.bunting, { resolution = 1.2 }),
}

--- A figure standing on the origin. `step` swings its legs, and `arms` are the turns of the far and near one.
local function figure(clothes, head, step, arms)
  return {
    place(parts.leg, { x = -10, y = -45, r = math.max(step, -10) }), place(parts.leg, { x = 10, y = -45, r = math.min(step, 10) }),
    place(parts.arm, { x = 19, y = -88, r = arms[1] }), place(clothes, { y = -46 }), place(head, { y = -124 }),
    place(parts.arm, { x = -19, y = -88, r = arms[2] }),
  }
end

local bandsman = { parts.puffing, place(parts.hat, { y = -20, r = -8 }) }

local function tubaPlayer(frame, tuba)
  return place({ figure(parts.coat, bandsman, 0, { -70, -60 }), tuba and place(parts.tuba, { x = 58, y = -88, s = 1 + 0.08 * hop(frame) }) },
    { sy = 0.94 + 0.08 * hop(frame), r = -3 * hop(frame) })
end

local function drummer(frame)
  local swing = -70 - 70 * hop(frame, 0.25)
  return { figure(parts.jersey, bandsman, 20 * wave(frame, 2 * BEAT), { -60, swing }), place(parts.drum, { x = 46, y = -56 }),
           place(parts.beater, { x = -19, y = -88, r = swing }) }
end

local inked = recolour(function() return "#1d1530" end)

--- A friend's head in the flesh, with the ink outline of the living.
local function livingHead(id)
  local head = svg.picture(svg.load(("town/ghost/heads/%s.svg"):format(names[id][1]), { ghost = "#e8b48a" }))
  local outline = {}
  for side = 1, 8 do outline[side] = place(inked(head), { x = 2.6 * wave(side, 8), y = 2.6 * wave(side, 8, 0.25) }) end
  return place({ outline, head }, { s = 0.88 })
end

local WARDROBE = { thief = parts.jersey, clown = parts.jersey, nurse = parts.frock, pharaoh = parts.frock, chef = parts.frock }
local livingHeads = {}
for id = 2, FRIENDS + 1 do livingHeads[id] = livingHead(id) end

--- A friend swoops down from the tower, lands in a puff, and dances on in the flesh.
local function friend(frame, number)
  local id, x, SWOOP = number + 1, 90 * (5 - number) + 14, 22
  local age = frame - 4 * number - SWOOP
  if age < 0 then
    local left = math.min(1.2, -age / SWOOP)
    return place(ghost.portrait(id, 1.45), { x = x - (x + 520) * left, y = GROUND - 130 - 520 * left ^ 2, r = 40 * left, s = 0.85 })
  end
  local swing = wave(frame, 2 * BEAT, number / 2)
  local dancer = figure(WARDROBE[names[id][1]] or parts.coat, livingHeads[id], 50 * swing, { -115 + 40 * swing, 115 + 40 * swing })
  return { place(dancer, { x = x, y = GROUND - 14 * hop(frame) + number % 2 * 14, r = 6 * swing, s = 1.12 }),
           age < 9 and place(puff, { x = x, y = GROUND - 90 - 3 * age, s = 4.6 * math.cos((age - 2) / 4.6), r = 8 * age }) }
end

function scenes.party(frame)
  local crowd, friends = {}, {}
  for at = 1, 15 do crowd[at] = place(sets.onlooker, { x = 78 * (at - 8), y = 104 - 12 * hop(frame, at * 0.3), s = 0.8 + at * 7 % 3 * 0.1 }) end
  for number = 1, FRIENDS do friends[number] = friend(frame, number) end
  return sepia {
    street, crowd, place(tubaPlayer(frame, true), { x = -515, y = GROUND, s = 1.15 }),
    place(drummer(frame), { x = 520, y = GROUND, s = 1.15, sx = -1 }), friends, band(frame, -20),
  }
end

local DIVE, FRIGHT, FLIGHT, EMERGE, SETTLED = 26, 36, 58, 76, 100
local sneaking = keyed { { 1, x = 620, y = -120, s = 0.9, sx = -1 }, { 14, x = 260, y = -170, ease = "out" }, { 18, x = 280, y = -190, r = -20 },
                         { DIVE, x = 60, y = -20, r = -70, s = 0.3, ease = "in" } }
local emerging = keyed { { EMERGE - 1, x = 190, y = 110, s = 0.2, r = -70 }, { EMERGE + 10, x = 90, y = -110, s = 1, r = -20, ease = "out" },
                         { SETTLED, x = 0, y = -10, s = 1.45, r = -4 } }
local horn = keyed { { 1, x = 24, y = 100, s = 1.75 }, { DIVE }, { DIVE + 3, sx = 1.25, sy = 0.85 }, { FRIGHT - 2, x = 80, sx = 1.1, sy = 0.7, r = 14 },
                     { FRIGHT + 3, x = 150, y = 120, sx = 1, sy = 1.15, r = -28, ease = "back" }, { EMERGE - 8, sy = 1, r = -20 },
                     { EMERGE, x = 160, y = 180, r = 0, ease = "in" }, { EMERGE + 14, x = 220, y = 200, r = 76, ease = "bounce" } }
local bolting = keyed { { 1, x = -80, y = GROUND + 5, s = 1.75 }, { FRIGHT }, { FRIGHT + 6, x = -190, y = 150, r = -14, ease = "out" },
                        { FLIGHT - 8, y = 140 }, { FLIGHT, y = GROUND + 5, r = 0, ease = "in" }, { FLIGHT + 24, x = -820, r = -12, ease = "in" } }
local lostHat = keyed { { 1, x = -80, y = 0, s = 1.75 }, { FRIGHT }, { FRIGHT + 14, x = -330, y = -230, r = -200, ease = "out" },
                        { FRIGHT + 44, x = -390, y = GROUND, r = -368, ease = "bounce" } }

function scenes.firstScare(frame)
  local frightened, roaring = frame >= FRIGHT, frame >= FRIGHT and frame < EMERGE - 4
  local flail = wave(frame, 6)
  local man = frightened and figure(parts.coat, parts.aghast, 60 * flail, { -140 + 20 * flail, 140 + 20 * flail }) or tubaPlayer(math.min(frame, DIVE))
  local tuba = place({ parts.tuba, roaring and place(parts.jaws, { x = 21, y = -74, sy = 0.95 + 0.1 * flail }) },
    { s = frame < DIVE and 1 + 0.08 * hop(frame) or 1 })
  return {
    sepia {
      place(street, { y = -10, s = 1.15 }), place(place(man, { sx = frame >= FLIGHT and -1 or 1 }), bolting(frame)),
      place(tuba, horn(frame)), frightened and place(parts.hat, lostHat(frame)),
      oom(frame, BEAT, { x = 40, y = -70, r = -10 }), boo(frame - FRIGHT, 34, { x = 350, y = -90, r = 10 }),
    },
    frame <= DIVE and place(boy.pose(frame, { mood = "sly", tail = -10 }), sneaking(frame)),
    frame >= EMERGE and place(boy.pose(math.min(frame, SETTLED + 6), { arm = -20 + 25 * wave(math.min(frame, SETTLED + 6), 16) }), emerging(frame)),
  }
end

return scenes
