-- The moving pictures beside the lessons, played by the town's own people, ghosts and things.

local boy = require "screens.common.boy"
local clip = require "lib.clip"
local extra = require "screens.common.extra"
local ghost = require "town.ghost.ghost"
local m = require "lib.motion"
local object = require "lib.object"
local rig = require "lib.rig"
local svg = require "lib.svg"
local wave = require("screens.common.night").wave

local pieces = svg.beside(...).pieces
local effects = svg.load("lib/effects.svg").pieces
local place = clip.place

local FLOOR, HEIGHT, PERSON_SCALE = 56, 108, 0.66
local NURSE, CLOWN, CHEF = 6, 7, 9

local function moving(id, length, tracks) return rig.loop(pieces[id], length, tracks) end

--- A picture that stands on the floor, made `height` tall.
local function standing(picture, height, x)
  local box = svg.bounds(picture)
  local s = height / box.height
  return place(picture, { x = (x or 0) - s * (box.x + box.width / 2), y = FLOOR - s * (box.y + box.height), s = s })
end

local function person(look, length, x, facing)
  look.nose, look.eyes = 3, 10
  return place(extra.person(look, length), { x = x, y = FLOOR, s = PERSON_SCALE, sx = facing })
end

local function qel(pose, mood)
  return clip.sequence(90, function(frame)
    local bobbing = place(boy.pose(frame, { mood = mood, tail = -38, arm = 5 + 22 * wave(frame, 30) }), { y = 7 * wave(frame, 90) })
    return place(bobbing, pose)
  end)
end

local function hospitalObject(name) return object.still(require("town.buildings.hospital.objects." .. name)) end

local bell, pram = hospitalObject "bell", hospitalObject "pram"
local clown = standing(svg.picture(svg.load "town/buildings/hospital/specials/clown.svg"), HEIGHT, -14)
local chime = moving("chime", 30, { chime = m.wave({ r = 16 }, 30) })

local pictures = {
  stick = { pieces.stick, pieces.bothWays },
  pointer = moving("pointer", 24, { all = m.wave({ y = 6 }, 24) }),
  qel = qel { x = 20, y = -8, s = 0.48 },
  bell = { pieces.spotlight, place(bell, { y = 38 }) },
  chime = { pieces.spotlight, chime },
  gauge = moving("gauge", 60, { level = { { 1, sx = 0.1 }, { 30, sx = 0.8 }, { 52 }, { 60, sx = 0.1 } },
                                shackle = { { 28 }, { 34, y = -7, r = 24, ease = "back" }, { 54 } } }),
  chatter = {
    pieces.spotlight, moving("noise", 12, { noise = m.wave({ s = 1.2 }, 12) }),
    person({ "adult", "still", "stand", "talk", "talkF", head = 3, body = 1 }, 144, -42, 1),
    person({ "adult", "still", "stand", "talk", "talkM", head = 24, body = 21 }, 144, 42, -1),
  },
  unseen = {
    pieces.spotlight, qel({ x = -16, y = -14, s = 0.32 }, "sly"),
    person({ "adult", "still", "stand", "normalF", head = 2, body = 5 }, 72, 48, 1),
  },
  fright = {
    pieces.spotlight, standing(bell, 46, -46),
    person({ "adult", "still", "nervous", "panickedF", head = 1, body = 4 }, 72, 32, -1),
  },
  pushed = {
    pieces.spotlight, pieces.bothWays,
    clip.sequence(50, function(frame) return place(standing(pram, 86), { x = 10 * wave(frame, 50), y = -10 }) end),
  },
  disguise = { pieces.spotlight, clown, moving("doubt", 40, { doubt = m.wave({ r = 14 }, 40) }) },
}

-- The clown goes up in a puff and comes out as himself.
local UNMASKED, PUFF_FRAMES = 30, 12
pictures.freed = { pieces.spotlight, clip.sequence(90, function(frame)
  local burst = 1 - math.abs(frame - UNMASKED) / (PUFF_FRAMES / 2)
  local puffs = {}
  for at = 1, burst > 0 and 5 or 0 do
    puffs[at] = place(effects.puff, { x = -14 + 18 * wave(at, 2.4), y = 20 * at - 58, s = 1.6 * burst, r = 70 * at })
  end
  return { frame < UNMASKED and clown or place(ghost.portrait(CLOWN), { x = -14, y = 5 * wave(frame, 30) }), puffs }
end) }

pictures.friends = clip.sequence(60, function(frame)
  local function friend(id, x, y, s) return place(ghost.portrait(id), { x = x, y = y + 4 * wave(frame, 60, x / 150), r = x / 5, s = s }) end
  return { friend(NURSE, -50, 6, 0.8), friend(CHEF, 50, 12, 0.8), friend(1, 0, 4, 1) }
end)

return pictures
