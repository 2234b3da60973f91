-- The clock tower, where the ghosts live: a cellar, the stair hall with its pendulum, the great chamber
-- with a nook for each ghost round the dial, and the belfry. Nobody walks here but the rats.

local building = require "lib.building"
local clip = require "lib.clip"
local fingerposts = require "town.buildings.clock.fingerposts"
local nooks = require "town.buildings.clock.nooks"
local works = require "town.buildings.clock.works"

-- The ghosts' homes lie evenly about this line, so the tower does too.
local AXIS = 14

return building.plan {
  masonry = "#54436c", masonryPattern = "blocks",
  rooms = {
    building.room {
      "cellar", left = AXIS - 340, right = AXIS + 340, floor = 204, height = 176,
      wall = "#2f4350", pattern = "bricks", boards = "#4a4668", lamps = { { 340, -150, 150 } },
    },
    building.room {
      "hall", left = AXIS - 340, right = AXIS + 340, floor = 0, height = 462,
      wall = "#612f48", dado = "#45253e", pattern = "blocks", lamps = { { 205, -130, 200 }, { 600, -330, 190 } },
    },
    building.room {
      "chamber", left = AXIS - 460, right = AXIS + 460, floor = -490, height = 880,
      wall = "#2f3566", pattern = "planks",
    },
    building.room { "belfry", left = AXIS - 340, right = AXIS + 340, floor = -1400, height = 262 },
  },
  stairs = {
    building.stairs { from = { "cellar", 630 }, to = { "hall", 630 }, kind = "ladder", colour = "#7a5a55" },
    building.stairs { from = { "hall", 290 }, via = { { AXIS + 216, -190 }, { AXIS + 141, -328 } }, to = { "chamber", 601 },
                      kind = "ladder", drawn = false },
    building.stairs { from = { "chamber", 748 }, to = { "belfry", 628 }, kind = "ladder", drawn = false },
  },
  animals = {
    { "cat", -212, -74 }, { "cat", 436, -1400 },
    { "rat", -120, 204 }, { "rat", 180, 204 }, { "rat", 120, 0 }, { "rat", -300, -490 },
    { "bat", -230, -1560 }, { "bat", 250, -1600 }, { "bat", -520, -1480 }, { "bat", 580, -1250 },
    { "bat", -560, -620 }, { "bat", 380, -1780, behind = true },
  },
  overRooms = function() return clip.place(nooks, { x = AXIS }) end,
  behindAnimals = function() return clip.place({ works, fingerposts }, { x = AXIS }) end,
}
