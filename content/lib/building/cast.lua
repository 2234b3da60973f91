-- Who lives in a building besides its people: the ghosts that hide in human form, and the animals.

local clip = require "lib.clip"
local rig = require "lib.rig"
local shape = require "lib.building.shape"
local svg = require "lib.svg"

local cast = {}

-- The game frees the ghost when this picture is first drawn, and starts it from there.
local GHOST_MARK = svg.picture('<circle r="44" fill="url(#glow)"/><circle r="20" fill="ghost"/>')

--- A special's script returns { idle = { length, play }, death = { length, play }, rise = { frame, x, y } }.
local function specialOf(script)
  local special, drawing = require(script), svg.beside(script)
  local options = { where = script }
  local idle = rig.loop(drawing, special.idle.length, special.idle.play, options)
  local dying, rise = rig.poser(drawing, special.death.play, options), special.rise
  shape.check(rise.frame <= special.death.length, options, "the ghost must rise before the end")
  local death = clip.sequence(special.death.length, function(frame)
    return { dying(frame), frame >= rise.frame and clip.place(GHOST_MARK, { name = "ghost", x = rise.x, y = rise.y }) }
  end)
  return clip.labelled { { "alive", clip.place(idle, { name = "inner" }) }, { "death", clip.place(death, { name = "inner" }) } }
end

function cast.specials(plan)
  local layers = {}
  for _, room in ipairs(plan.rooms) do
    for _, entry in ipairs(room.specials or {}) do
      local timeline = specialOf(("%s/specials/%s.lua"):format(plan.folder, entry[1]))
      layers[#layers + 1] = clip.place(timeline, { name = entry[1], x = room.left + entry[2], y = room.floor + (entry[3] or 0) })
    end
  end
  return #layers > 0 and clip.group(layers)
end

--- The animals behind the rooms, or those in front of the objects. The latter are drawn over the plan's
--- `behindAnimals()`, moving scenery for a building that has no foreground.
function cast.animals(plan, behind)
  local layers = { not behind and plan.behindAnimals and plan.behindAnimals() or nil }
  for number, entry in ipairs(plan.animals or {}) do
    if (entry.behind or false) == behind then
      local kind = shape.check(require("town.animals.animals")[entry[1]], plan, "there is no animal '%s'", entry[1])
      layers[#layers + 1] = clip.place(kind.timeline, {
        name = entry.name or entry[1] .. number, x = entry[2] + (kind.x or 0), y = entry[3] + (kind.y or 0),
      })
    end
  end
  return #layers > 0 and clip.group(layers)
end

return cast
