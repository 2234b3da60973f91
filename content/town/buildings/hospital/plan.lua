-- The hospital: three storeys that lean out over the street, a laboratory under the dome and a cold room
-- in the cellar. The front stairs climb the right wing and the back stairs the left.

local building = require "lib.building"
local m = require "lib.motion"

local CELLAR, GROUND, FIRST, SECOND, ATTIC = 324, 0, -324, -648, -972
local LINO, IRON = "#5d7480", "#6670a0"

return building.plan {
  masonry = "#4b2f4e",
  rooms = {
    building.room {
      "reception", left = 368, right = 1010, floor = GROUND, height = 300,
      wall = "#3f6e6c", dado = "#2f4d58", pattern = "stripe", lamps = { { 380, -170, 260 }, { 150, -240, 150 } },
      objects = { { "bell", 322, -86 }, { "telephone", 425, -86 }, { "wheelchair", 562 }, { "notice", 150, "ceiling" } },
    },
    building.room {
      "playroom", left = -276, right = 344, floor = GROUND, height = 300,
      wall = "#7a5640", dado = "#5e3a4c", pattern = "dots", boards = "#94603f",
      lamps = { { 460, -150, 200 }, { 160, -230, 150 } },
      shelves = { { 70, 290, -186 } },
      objects = { { "horse", 195 }, { "blocks", 226, -186 }, { "teddy", 116, -186 }, { "gas", 352 } },
      specials = { { "clown", 470 } },
    },
    building.room {
      "pharmacy", left = -960, right = -300, floor = GROUND, height = 300,
      wall = "#4c6444", dado = "#3a4238", pattern = "damask", lamps = { { 400, -190, 260 } },
      shelves = { { 272, 508, -84, drawn = false } },
      objects = { { "leeches", 330, -84 }, { "pills", 450, -84 }, { "scales", 580 } },
    },
    building.room {
      "ward", left = -1020, right = -300, floor = FIRST, height = 300, boards = LINO,
      wall = "#455b8c", dado = "#343f6b", pattern = "stripe", lamps = { { 84, -170, 200 }, { 600, -130, 200 } },
      objects = { { "drip", 342 }, { "bed", 490 }, { "cast", 520, "ceiling" }, { "jelly", 655, -74 } },
    },
    building.room {
      "xray", left = -276, right = 344, floor = FIRST, height = 300, boards = LINO,
      wall = "#343c66", dado = "#272b4e", pattern = "rivets", lamps = { { 228, -220, 220 } },
      objects = { { "chart", 82, -110 }, { "screen", 228 }, { "skeleton", 384, "ceiling" }, { "monitor", 526 } },
    },
    building.room {
      "nursery", left = 368, right = 1070, floor = FIRST, height = 300,
      wall = "#87566f", dado = "#5e4068", pattern = "scales", lamps = { { 470, -190, 260 } },
      shelves = { { 560, 672, -78, drawn = false } },
      objects = { { "pram", 340 }, { "stork", 468, "ceiling" }, { "bottle", 612, -78 } },
    },
    building.room {
      "theatre", left = -1020, right = -180, floor = SECOND, height = 300, boards = LINO,
      wall = "#3c7078", dado = "#2d5262", pattern = "tiles", lamps = { { 306, -170, 220 }, { 680, -190, 230 } },
      objects = { { "basin", 196 }, { "lamp", 306, "ceiling" }, { "bellows", 504 }, { "bandage", 620 } },
      specials = { { "nurse", 744 } },
    },
    building.room {
      "dentist", left = -156, right = 680, floor = SECOND, height = 300,
      wall = "#66528a", dado = "#463a68", pattern = "trellis", lamps = { { 250, -164, 200 }, { 740, -190, 220 } },
      shelves = { { 290, 400, -88, drawn = false } },
      objects = { { "dentures", 345, -88 }, { "chair", 520 }, { "tooth", 720, -132 } },
    },
    building.room {
      "laboratory", left = -660, right = 200, floor = ATTIC, height = 280,
      wall = "#5e4450", dado = "#40304a", pattern = "planks", lamps = { { 280, -160, 240 }, { 600, -170, 200 } },
      objects = { { "microscope", 190, -76 }, { "brain", 380, -76 }, { "flask", 590, -76 } },
    },
    building.room {
      "cellar", left = -430, right = 450, floor = CELLAR, height = 300, boards = "#4f5270",
      wall = "#38495e", pattern = "blocks", lamps = { { 520, -220, 240 }, { 740, -90, 170 } },
      objects = { { "drawers", 340 }, { "trolley", 540 }, { "washer", 735 } },
    },
  },
  doorways = {
    building.doorway { "pharmacy", "playroom" },
    building.doorway { "playroom", "reception", door = { 33, 34 }, leaf = "wood" },
    building.doorway { "ward", "xray", door = { 27, 28 }, leaf = "metal" },
    building.doorway { "xray", "nursery", door = { 29, 30 }, leaf = "metal" },
    building.doorway { "theatre", "dentist", door = { 31, 32 }, leaf = "metal" },
  },
  stairs = {
    building.stairs { from = { "reception", 226 }, via = { { 404, -162 } }, to = { "nursery", 226 } },
    building.stairs { from = { "nursery", 226 }, via = { { 404, -486 } }, to = { "dentist", 750 } },
    building.stairs { from = { "dentist", 240 }, via = { { -106, -810 } }, to = { "laboratory", 744 } },
    -- These come out beside the windows, so that people in a frenzy pass close enough to jump.
    building.stairs { from = { "pharmacy", 50 }, via = { { -756, -150 } }, to = { "ward", 60 }, kind = "back",
                      colour = IRON },
    building.stairs { from = { "ward", 60 }, via = { { -770, -486 } }, to = { "theatre", 60 }, kind = "back",
                      colour = IRON },
    building.stairs { from = { "cellar", 220 }, via = { { -396, 162 } }, to = { "playroom", 66 }, kind = "back",
                      colour = IRON },
    building.stairs { from = { "theatre", 405 }, to = { "laboratory", 45 }, kind = "ladder" },
    building.stairs { from = { "cellar", 843 }, to = { "reception", 45 }, kind = "ladder" },
  },
  windows = { { "ward", "left" }, { "theatre", "left" }, { "nursery", "right" } },
  exits = { { "pharmacy", "left" }, { "reception", "right" } },
  animals = {
    { "dog", -790, FIRST }, { "cat", 300, GROUND - 48 }, { "cat", -365, ATTIC }, { "rat", -230, CELLAR },
    { "rat", -560, GROUND },
    { "bat", 860, -1080 }, { "bat", -880, -1260, behind = true }, { "bat", 480, -1360, behind = true },
  },
  foreground = {
    length = 96,
    play = {
      ["ivy-left"] = m.wave({ skew = 4 }, 96), ["ivy-right"] = m.wave({ skew = 4 }, 96, 0.3),
      gown = m.wave({ skew = 9 }, 48), sheet = m.wave({ skew = 7 }, 48, 0.2), sock = m.wave({ skew = 14 }, 32),
    },
  },
}
