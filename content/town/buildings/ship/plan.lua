-- The Dozy Whelk, a steamer moored bow to the quay at the right end of the town, with a diving chamber slung
-- under her keel.

local building = require "lib.building"
local m = require "lib.motion"

-- The floors of her decks.
local BRIDGE, UPPER, MAIN, LOWER, CHAMBER = -670, -350, -30, 280, 620
local IRON_FLOOR, RUNGS = "#4c5673", "#8a7a6a"

return building.plan {
  masonry = "#2c2c50", masonryPattern = "rivets",
  rooms = {
    building.room {
      "lobby", left = -1000, right = -320, floor = MAIN, height = 290,
      wall = "#3d6478", dado = "#4a3a48", pattern = "stripe", lamps = { { 480, -190, 260 }, { 110, -90, 170 } },
      objects = { { "trunk", 150 }, { "cage", 380, "ceiling" }, { "lifebuoy", 570, -120 } },
    },
    building.room {
      "saloon", left = -296, right = 560, floor = MAIN, height = 290,
      wall = "#74384f", dado = "#4c2a40", pattern = "scales", lamps = { { 240, -200, 260 }, { 650, -200, 260 } },
      shelves = { { 290, 570, -64, drawn = false } },
      objects = { { "accordion", 180 }, { "gravy", 430, -64 }, { "swordfish", 430, -188 }, { "swan", 715 } },
    },
    building.room {
      "galley", left = 584, right = 1420, floor = MAIN, height = 290,
      wall = "#66684c", dado = "#3e4c4c", pattern = "tiles", boards = "#7a6458", lamps = { { 560, -200, 250 }, { 200, -90, 170 } },
      shelves = { { 120, 290, -64, drawn = false } },
      objects = { { "sardines", 195, -64 }, { "pans", 400, "ceiling" }, { "stockpot", 690, -66 } },
      specials = { { "chef", 545 } },
    },
    building.room {
      "foredeck", left = -1090, right = -250, floor = UPPER, height = 290, boards = "#96684a", walk = { 66, 795 },
      objects = { { "cannon", 270 }, { "deckchair", 495 }, { "anchor", 640 }, { "ventilator", 780 } },
    },
    building.room {
      "stateroom", left = -226, right = 560, floor = UPPER, height = 290,
      wall = "#5a4c86", dado = "#3e3563", pattern = "dots", lamps = { { 310, -190, 250 }, { 700, -190, 200 } },
      objects = { { "hammock", 170, "ceiling" }, { "porthole", 405, -128 }, { "bathtub", 610 } },
    },
    building.room {
      "cabin", left = 584, right = 1420, floor = UPPER, height = 290,
      wall = "#6c4840", dado = "#472f38", pattern = "planks", lamps = { { 560, -190, 300 } },
      objects = { { "chart", 330, -140 }, { "bottle", 486, -72 }, { "globe", 195 } },
      specials = { { "captain", 670 } },
    },
    building.room {
      "bridge", left = 660, right = 1420, floor = BRIDGE, height = 280,
      wall = "#34596a", dado = "#53393c", pattern = "planks", lamps = { { 380, -200, 300 } },
      objects = { { "barometer", 90, -110 }, { "telegraph", 235 }, { "wheel", 410 }, { "mop", 580 } },
    },
    building.room {
      "hold", left = -700, right = 200, floor = LOWER, height = 280,
      wall = "#4c4a42", pattern = "planks", boards = "#634534", lamps = { { 240, -210, 270 }, { 640, -80, 170 } },
      objects = { { "figurehead", 90 }, { "crate", 280 }, { "bananas", 440, "ceiling" }, { "barrel", 590 } },
    },
    building.room {
      "engine", left = 224, right = 1124, floor = LOWER, height = 280,
      wall = "#62403e", pattern = "rivets", boards = IRON_FLOOR, lamps = { { 720, -70, 320 }, { 130, -200, 190 } },
      shelves = { { 30, 190, -92 } },
      objects = { { "oilcan", 105, -92 }, { "pistons", 335 }, { "boiler", 690 } },
    },
    building.room {
      "chamber", left = 380, right = 1160, floor = CHAMBER, height = 270,
      wall = "#2c6068", pattern = "rivets", boards = IRON_FLOOR, lamps = { { 440, -220, 280 } },
      objects = { { "mine", 170 }, { "airpump", 330 }, { "clam", 680 }, { "fishbowl", 590, -140 } },
      specials = { { "diver", 490 } },
    },
  },
  doorways = {
    building.doorway { "lobby", "saloon", door = { 13, 34 }, leaf = "wood" },
    building.doorway { "saloon", "galley", door = { 15, 16 }, leaf = "wood" },
    building.doorway { "stateroom", "cabin", door = { 36, 37 }, leaf = "wood" },
    building.doorway { "foredeck", "stateroom" },
    building.doorway { "hold", "engine" },
  },
  stairs = {
    building.stairs { from = { "lobby", 390 }, to = { "foredeck", 112 }, kind = "front" },
    building.stairs { from = { "galley", 390 }, to = { "cabin", 75 }, kind = "back" },
    -- Back stairs here would put the hold behind the fish.
    building.stairs { from = { "hold", 820 }, to = { "saloon", 75 }, kind = "front", colour = "#6a4a3c" },
    -- People jump only from windows that they pass close by, so the way to the bridge leads past three,
    -- as the stairs to the foredeck lead past its rail.
    building.stairs { from = { "galley", 772 }, to = { "cabin", 772 }, kind = "ladder", colour = RUNGS },
    building.stairs { from = { "cabin", 772 }, to = { "bridge", 696 }, kind = "ladder", colour = RUNGS, door = { 30, 31 },
                      leaf = "hatch" },
    building.stairs { from = { "engine", 440 }, to = { "galley", 80 }, kind = "ladder", door = { 32, 33 }, leaf = "hatch" },
    building.stairs { from = { "chamber", 66 }, to = { "engine", 222 }, kind = "ladder", door = { 17, 35 }, leaf = "hatch" },
  },
  windows = { { "foredeck", "left", drawn = false }, { "bridge", "right" }, { "cabin", "right" }, { "galley", "right" } },
  exits = { { "lobby", "left", via = { { -1080, MAIN }, { -1260, 0 } } } },
  animals = {
    { "cat", 1000, MAIN }, { "rat", -300, LOWER }, { "rat", 800, LOWER }, { "bat", -300, -900 },
    { "fish", -900, 520, behind = true }, { "fish", -450, 600, behind = true }, { "fish", 60, 480, behind = true },
    { "fish", -1080, 260, behind = true }, { "fish", 1350, 540, behind = true },
    { "fish", -150, 560, behind = true, name = "fish_wobbin" },
  },
  foreground = {
    length = 120,
    play = {
      pennant = m.wave({ sx = 0.88, skew = 5 }, 30), ensign = m.wave({ sx = 0.9, r = 3 }, 40),
      kelp = m.wave({ skew = 5 }, 120), wrack = m.wave({ skew = 6 }, 120, 0.3), buoy = m.wave({ y = 4, r = 6 }, 60),
      smoke = m.copies(4, function(number)
        return function(frame)
          local age = (frame / 120 + number / 4) % 1
          return { x = 260 * age * age, y = -130 * age, s = math.sin(age * math.pi) ^ 0.6, r = 50 * age }
        end
      end),
    },
  },
}
