-- The porter's lodge in which the controls are taught. The camera never moves, so these are also screen
-- coordinates; the lesson's panels hang in the sky above the roof.

local building = require "lib.building"
local ghost = require "town.ghost.ghost"

return building.plan {
  rooms = {
    building.room {
      "lodge", left = -470, right = 470, floor = 236, height = 290,
      wall = "#3f6470", dado = "#31485c", pattern = "stripe",
      lamps = { { 330, -170, 260 }, { 790, -50, 200 } },
      objects = { { "hospital/bell", 330, -86 } },
    },
  },
  alsoInAtlas = function(atlas) ghost.addTo(atlas) end,
}
