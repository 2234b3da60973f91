-- The museum: three storeys of galleries under an observatory, with the stores in the cellar. The grand
-- stairs climb the right wing, and an iron stair zigzags up behind the fossils on the left.

local building = require "lib.building"
local m = require "lib.motion"

local CELLAR, GROUND, FIRST, SECOND, ROOF = 314, 0, -314, -628, -942
local HEIGHT = 290
local MARBLE, IRON = "#8d7f9e", "#4d5a70"

return building.plan {
  masonry = "#453c6b", masonryPattern = "blocks",
  rooms = {
    building.room {
      "lobby", left = 364, right = 1100, floor = GROUND, height = HEIGHT,
      wall = "#7a4254", dado = "#53304a", pattern = "stripe", boards = MARBLE,
      lamps = { { 570, -170, 260 }, { 110, -120, 170 } },
      objects = { { "register", 610, -74 }, { "bust", 80 }, { "rope", 430 } },
    },
    building.room {
      "fossils", left = -900, right = -300, floor = GROUND, height = GROUND - FIRST + HEIGHT,
      wall = "#4d5b48", dado = "#38423f", pattern = "blocks", boards = MARBLE,
      lamps = { { 230, -170, 300 }, { 190, -430, 220 }, { 510, -110, 160 } },
      shelves = { { 470, 590, -92 } },
      objects = { { "dinosaur", 170 }, { "pterosaur", 305, "ceiling" }, { "egg", 400 }, { "ammonite", 530, -92 } },
    },
    building.room {
      "beasts", left = -276, right = 340, floor = GROUND, height = HEIGHT,
      wall = "#37605c", dado = "#2c444e", pattern = "trellis",
      lamps = { { 310, -150, 280 } },
      objects = { { "dodo", 75 }, { "butterflies", 165, -268 }, { "zebra", 325 }, { "moose", 515, -125 } },
    },
    building.room {
      "armoury", left = -276, right = 340, floor = FIRST, height = HEIGHT,
      wall = "#4c5070", pattern = "blocks",
      lamps = { { 130, -170, 220 }, { 470, -170, 220 } },
      objects = { { "armour", 115 }, { "shield", 285, -140 }, { "ram", 375 }, { "flail", 490, "ceiling" } },
    },
    building.room {
      "treasury", left = 364, right = 1100, floor = FIRST, height = HEIGHT,
      wall = "#573a72", dado = "#3b2b58", pattern = "damask", boards = MARBLE,
      lamps = { { 220, -140, 260 }, { 650, -100, 170 } },
      shelves = { { 350, 480, -176 } },
      objects = { { "safe", 165 }, { "crown", 415, -176 }, { "diamond", 650 } },
      specials = { { "thief", 280 } },
    },
    building.room {
      "gallery", left = -900, right = -300, floor = SECOND, height = HEIGHT,
      wall = "#753a48", dado = "#4b2b42", pattern = "damask",
      lamps = { { 220, -190, 220 }, { 400, -190, 220 } },
      objects = { { "easel", 95 }, { "duchess", 235, -105 }, { "seascape", 385, -130 }, { "athlete", 520 } },
    },
    building.room {
      "tomb", left = -276, right = 440, floor = SECOND, height = HEIGHT,
      wall = "#6c5044", pattern = "blocks", boards = "#a07f55",
      lamps = { { 190, -170, 220 }, { 480, -170, 260 } },
      shelves = { { 560, 690, -150 } },
      objects = { { "sarcophagus", 180 }, { "obelisk", 300 }, { "cat", 600 }, { "jars", 625, -150 } },
      specials = { { "pharaoh", 440 } },
    },
    building.room {
      "inventions", left = 464, right = 1100, floor = SECOND, height = HEIGHT,
      wall = "#38587a", dado = "#2c3d5e", pattern = "rivets",
      lamps = { { 320, -160, 300 } },
      shelves = { { 60, 200, -70, drawn = false } },
      objects = { { "gramophone", 130, -70 }, { "coil", 310 }, { "automaton", 470 } },
    },
    building.room {
      "observatory", left = -250, right = 430, floor = ROOF, height = 330,
      wall = "#2f3470", dado = "#2a2858", boards = "#6a4a4e",
      lamps = { { 180, -130, 200 }, { 570, -120, 180 } },
      shelves = { { 530, 650, -64, drawn = false } },
      objects = { { "orrery", 175 }, { "telescope", 380 }, { "meteorite", 590, -64 } },
    },
    building.room {
      "stores", left = -440, right = 400, floor = CELLAR, height = HEIGHT,
      wall = "#4e4256", pattern = "bricks", boards = "#5b5470",
      lamps = { { 130, -190, 220 }, { 400, -190, 240 } },
      objects = { { "sheet", 140 }, { "volcano", 300 }, { "cabinet", 435 } },
    },
  },
  doorways = {
    building.doorway { "fossils", "beasts" }, building.doorway { "beasts", "lobby" },
    building.doorway { "armoury", "treasury" },
    building.doorway { "gallery", "tomb" }, building.doorway { "tomb", "inventions" },
  },
  stairs = {
    building.stairs { from = { "lobby", 390 }, to = { "treasury", 60 }, colour = MARBLE },
    building.stairs { from = { "treasury", 390 }, to = { "inventions", 580 }, colour = MARBLE },
    building.stairs { from = { "stores", 490 }, to = { "beasts", 571 } },
    building.stairs { from = { "fossils", 250 }, via = { { -340, FIRST } }, to = { "armoury", 45 }, kind = "back",
                      colour = IRON },
    building.stairs { from = { "armoury", 45 }, via = { { -340, FIRST } }, to = { "gallery", 250 }, kind = "back",
                      colour = IRON },
    building.stairs { from = { "tomb", 75 }, to = { "observatory", 49 }, kind = "ladder", colour = "#8a6a4a" },
  },
  windows = { { "treasury", "right" }, { "inventions", "right" }, { "gallery", "left" } },
  exits = { { "lobby", "right" }, { "fossils", "left" } },
  animals = {
    { "dog", -365, GROUND }, { "cat", 325, CELLAR - 120 },
    { "rat", -220, CELLAR }, { "rat", 200, CELLAR }, { "rat", -40, FIRST },
    { "bat", -420, -1420 }, { "bat", 560, -1480 }, { "bat", 1280, -1000 }, { "bat", -760, -1560, behind = true },
  },
  foreground = {
    length = 96,
    play = { banner = m.wave({ skew = 3 }, 96), pennantLeft = m.wave({ sx = 0.85, r = 4 }, 32),
             pennantRight = m.wave({ sx = 0.85, r = 4 }, 32, 0.4), fern = m.wave({ r = 3 }, 96, 0.3) },
  },
}
