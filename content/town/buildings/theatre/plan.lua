-- The Gilded Moth: a playhouse that runs from its fly loft down to the old cellars.

local building = require "lib.building"
local m = require "lib.motion"

return building.plan {
  masonry = "#3f2a52",
  rooms = {
    building.room {
      "foyer", left = -1130, right = -430, floor = 0, height = 320,
      wall = "#2f6468", dado = "#274552", pattern = "scales", boards = "#8c3d52",
      lamps = { { 200, -150, 230 }, { 560, -130, 190 } },
      objects = { { "tickets", 200, -84 }, { "poster", 345, -166 }, { "popcorn", 490 }, { "coats", 632 } },
    },
    building.room {
      "auditorium", left = -406, right = 174, floor = 0, height = 664,
      wall = "#6e2f4c", pattern = "damask", boards = "#8c3d52",
      lamps = { { 290, -310, 330 } },
      shelves = { { 410, 550, -190, drawn = false } },
      objects = { { "chandelier", 290, -420 }, { "seat", 290 }, { "glasses", 480, -190 }, { "masks", 105, -170 } },
    },
    building.room {
      "stage", left = 198, right = 1110, floor = 0, height = 664,
      wall = "#3a3154", pattern = "bricks", boards = "#9a6840",
      lamps = { { 260, -90, 280 }, { 560, -40, 220 }, { 840, -260, 150 } },
      shelves = { { 70, 160, -76, drawn = false } },
      objects = { { "hat", 115, -76 }, { "moon", 390, -160 }, { "dragon", 540 }, { "spotlight", 770 } },
      specials = { { "actor", 260 } },
    },
    building.room {
      "bar", left = -1130, right = -430, floor = -344, height = 320,
      wall = "#45603f", dado = "#3f3438", pattern = "stripe",
      lamps = { { 180, -170, 260 }, { 620, -220, 150 } },
      objects = { { "fruit", 105, -84 }, { "fizz", 250, -84 }, { "darts", 400 } },
    },
    building.room {
      "wardrobe", left = -1130, right = -430, floor = -688, height = 290,
      wall = "#5a4680", dado = "#42335f", pattern = "dots",
      lamps = { { 400, -190, 270 } },
      objects = { { "gown", 130 }, { "sewing", 395 }, { "horse", 580 } },
    },
    building.room {
      "dressing", left = -406, right = 174, floor = -688, height = 290,
      wall = "#86495c", dado = "#5c3350", pattern = "trellis",
      lamps = { { 220, -160, 260 } },
      shelves = { { 40, 400, -76, drawn = false } },
      objects = { { "wig", 92, -76 }, { "mirror", 222, -76 }, { "scent", 348, -76 }, { "bouquet", 490 } },
    },
    building.room {
      "loft", left = 198, right = 1110, floor = -688, height = 380,
      wall = "#57433f", pattern = "planks", boards = "#6f4a38",
      lamps = { { 300, -230, 240 }, { 800, -200, 200 } },
      objects = { { "sandbag", 170, -300 }, { "thunder", 430, -300 }, { "cupid", 680, -300 } },
    },
    building.room {
      "pit", left = -600, right = 120, floor = 344, height = 300,
      wall = "#354c7c", dado = "#2b345c", pattern = "stripe",
      lamps = { { 250, -130, 220 }, { 520, -130, 200 } },
      objects = { { "bass", 140 }, { "drum", 375 }, { "tuba", 600 } },
    },
    building.room {
      "props", left = 144, right = 844, floor = 344, height = 300,
      wall = "#66503a", pattern = "bricks", boards = "#6f4a38",
      lamps = { { 340, -220, 280 } },
      objects = { { "puppet", 150, -62 }, { "sawbox", 335 }, { "cauldron", 535 } },
    },
    building.room {
      "vault", left = 230, right = 1110, floor = 915, height = 400,
      wall = "#2c4a58", pattern = "blocks", boards = "#565a7a",
      lamps = { { 330, -170, 280 }, { 740, -160, 180 } },
      objects = { { "candles", 85 }, { "organ", 275 }, { "metronome", 520, -70 }, { "harp", 705 } },
      specials = { { "phantom", 419 } },
    },
  },
  doorways = {
    building.doorway { "foyer", "auditorium" },
    building.doorway { "auditorium", "stage" },
    building.doorway { "wardrobe", "dressing" },
    building.doorway { "dressing", "loft" },
    building.doorway { "pit", "props" },
  },
  stairs = {
    building.stairs { from = { "foyer", 290 }, to = { "bar", 655 }, colour = "#96604a" },
    building.stairs { from = { "bar", 615 }, to = { "wardrobe", 255 } },
    building.stairs { from = { "stage", 850 }, to = { "loft", 850 }, kind = "ladder" },
    building.stairs { from = { "pit", 45 }, via = { { -660, 344 } }, to = { "foyer", 90 }, kind = "back" },
    building.stairs { from = { "props", 655 }, via = { { 900, 344 }, { 1090, 172 } }, to = { "stage", 690 },
                      kind = "back" },
    building.stairs {
      from = { "vault", 45 }, via = { { 170, 915 }, { -150, 630 } }, to = { "props", 45 }, kind = "back",
      colour = "#565a7a",
    },
    building.stairs { from = { "vault", 590 }, to = { "props", 676 }, kind = "ladder", colour = "#5f6488" },
  },
  windows = { { "bar", "left" }, { "wardrobe", "left" }, { "loft", "right" } },
  exits = { { "foyer", "left" }, { "stage", "right", door = { 29, 30 }, leaf = "wood" } },
  animals = {
    { "cat", -620, -344 }, { "cat", 740, -688 }, { "dog", 1200, 0 },
    { "rat", -300, 344 }, { "rat", 560, 344 }, { "rat", 880, 915 },
    { "bat", 700, -1000 }, { "bat", -260, -1230 }, { "bat", 1300, -900 },
  },
  foreground = {
    length = 90,
    play = { tassel = m.wave({ r = 2 }, 90), hook = m.wave({ r = 3 }, 90, 0.3), chain = m.wave({ r = 2 }, 45) },
  },
}
