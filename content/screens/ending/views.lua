-- The ending's pictures: each building as it stands in the town, with nobody in it and its ghosts set free.

local boy = require "screens.common.boy"
local building = require "lib.building"
local clip = require "lib.clip"
local flatten = require "screens.common.flatten"
local ghost = require "town.ghost.ghost"
local night = require "screens.common.night"
local object = require "lib.object"
local scenery = require "lib.building.scenery"
local shape = require "lib.building.shape"
local svg = require "lib.svg"

local place = clip.place
local props = svg.load("screens/ending/props.svg").pieces
local glow = svg.picture('<circle r="80" fill="url(#glow)"/>')

-- The game shows a picture through this window. The ship's is longer by the way it pans to the left.
local WINDOW, PAN = { -600, -320, 1200, 640 }, 1290

local function emptied(name)
  local plan, things = shape.of(("town/buildings/%s/plan.lua"):format(name)), {}
  for _, room in ipairs(plan.rooms) do
    for _, entry in ipairs(room.objects or {}) do
      local kind, x, y = building.objectAt(plan, room, entry)
      things[#things + 1] = place(object.still(kind), { x = x, y = y })
    end
  end
  return { scenery.behind(plan, "far"), scenery.behind(plan, "back"), scenery.rooms(plan), things,
           scenery.foreground(plan) or false, scenery.walls(plan) }
end

--- Ghosts in flight, each { id, x, y, turn }.
local function flying(ghosts, size)
  local layers = {}
  for at, one in ipairs(ghosts) do
    layers[at] = place({ glow, ghost.portrait(one[1]) }, { x = one[2], y = one[3], r = one[4], s = size })
  end
  return layers
end

local function sky(x) return place({ night.sky, place(night.stars(160), { y = -40 }) }, { x = x }) end

--- `x` and `street` are where the building's origin goes; `moon` is the middle of the moon.
local function view(scene)
  return {
    place(place(night.moon, { x = 420, y = 170 }), { x = scene.moon[1], y = scene.moon[2], s = 0.36 }),
    place(night.hills, { y = scene.street - 262 }),
    place(scene[1] == "ship" and props.sea or props.ground, { y = scene.street }),
    place(emptied(scene[1]), { x = scene.x, y = scene.street, s = scene.scale }),
    flying(scene.freed, 0.95),
  }
end

local function still(scene) return flatten({ sky(0), view(scene) }, WINDOW) end

local homecoming = {
  place({ night.moon, night.hills, night.tower, night.deserted }, { y = 16, s = 0.92 }),
  flying({ { 2, -60, -190, -20 }, { 6, 20, -100, -26 }, { 7, 100, -200, -16 }, { 10, 180, -80, -24 }, { 3, 260, -180, -18 },
           { 4, 330, -60, -26 }, { 9, 400, -170, -16 }, { 5, 470, -50, -24 }, { 8, 530, -150, -18 } }, 0.9),
  place(boy.pose(1, { arm = -10, tail = -14 }), { x = -200, y = -110, s = 0.62, sx = -1 }),
}

local berth = view { "ship", x = -222, street = 130, scale = 0.24, moon = { -500, -230 },
                     freed = { { 5, -350, -230, -16 }, { 9, -190, -240, -8 }, { 8, 90, -235, 12 } } }

local SEAM = PAN / 2
local function between(left, right) return { left, WINDOW[2], right - left, WINDOW[4] } end

return {
  museum = still { "museum", x = 150, street = 215, scale = 0.285, moon = { 515, -120 },
                   freed = { { 10, -70, -240, -14 }, { 2, 420, -235, 14 } } },
  hospital = still { "hospital", x = -225, street = 200, scale = 0.31, moon = { -510, -235 },
                     freed = { { 6, -60, -255, -12 }, { 7, 95, -235, 14 } } },
  theatre = still { "theatre", x = 215, street = 170, scale = 0.265, moon = { 515, -235 },
                    freed = { { 3, -70, -235, -14 }, { 4, 300, -240, 12 } } },
  ship = flatten({
    sky(0), sky(PAN), flatten(homecoming, between(WINDOW[1], SEAM)),
    flatten(place(berth, { x = PAN }), between(SEAM, PAN - WINDOW[1])), place(props.lighthouse, { x = SEAM, y = 320 }),
  }, between(WINDOW[1], PAN - WINDOW[1])),
}
