-- The sheet of tin that does the theatre's storms.

local cue = require "town.buildings.theatre.cue"
local m = require "lib.motion"
local object = require "lib.object"

local CLAPS = { 14, 24, 34 }

--- A hand that swings wide and meets its fellow on every clap. `side` is -1 or 1.
local function clapping(side)
  local keys = { { 1, x = 60 * side } }
  for _, clap in ipairs(CLAPS) do
    keys[#keys + 1] = { clap - 3, x = 104 * side, r = 30 * side }
    keys[#keys + 1] = { clap, x = 0, r = 0, ease = "in" }
    keys[#keys + 1] = { clap + 2 }
  end
  keys[#keys + 1] = { 44, x = 70 * side }
  return { m.pop(3, 45), keys }
end

local sparks = {}
for number, clap in ipairs(CLAPS) do
  sparks[number] = m.spray { from = clap - 3, count = 3, y = 216, spread = 105, speed = 15, life = 9, size = 1.7, aim = true }
end

local flashes = {}
for number, clap in ipairs(CLAPS) do flashes[number] = m.pop(clap - 2, clap + 4) end

return object.define {
  id = 95,
  name = "Thunder sheet",
  powers = {
    -- It gives itself a round of applause.
    object.power {
      name = "Thunderclap", level = 0, strength = 29, volume = 29, sound = "THUNDER STRIKE", strike = CLAPS[1], length = 48,
      mood = "laugh",
      play = {
        handLeft = clapping(-1), handRight = clapping(1), bolt = { copies = sparks }, flash = flashes,
        sheet = { { { 13 }, { 15, morph = 2 }, { 19, morph = 1 }, { 25, morph = 2 }, { 29, morph = 1 }, { 35, morph = 2 },
                    { 44, morph = 0 } }, m.wobble(14, 46, { skew = -12 }, 10) },
      },
    },
    -- It grows its hair, and takes a solo on the lightning.
    object.power {
      name = "Heavy metal", level = 32, strength = 60, volume = 60, sound = "ELECTRIC JOLT", strike = 20, length = 64,
      play = {
        boots = { m.pop(5, 59), cue.beat(20, 52, { sx = 1.3, sy = 0.85 }, 8) },
        mane = { m.pop(8, 58), m.at { y = -12 }, cue.beat(20, 52, { sy = 0.6, y = 8, r = 14 }, 8) },
        guitar = { m.pop(11, 57), cue.hold(20, 50, { r = -20, s = 1.15 }, { r = 14 }), m.sway(22, 52, { r = 9 }, 16) },
        strum = { { { 12 }, { 18, r = -130 }, { 20, r = 0, ease = "in" } }, m.sway(20, 54, { r = 20 }, 4) },
        sheet = cue.beat(20, 52, { morph = 1, skew = 8 }, 8),
        bolt = m.spray { from = 16, to = 46, count = 12, x = 120, y = 80, angle = 50, spread = 70, speed = 10, life = 11,
                         size = 1.3 },
        note = m.spray { from = 16, to = 46, x = -60, y = 190, angle = -70, spread = 40, speed = 9, size = 1.5 },
      },
    },
  },
}
