-- The film's stock: everything is printed in sepia, but for the mint of the supernatural.

local palette = require "lib.palette"
local recolour = require "screens.common.recolour"

local SHADOW, MIDDLE, LIGHT = "#120a06", "#9c7245", "#fff4da"

return recolour(function(colour)
  if colour == palette.colours.mint then return end
  local rgb = tonumber(colour:sub(2), 16)
  local red, green, blue = rgb >> 16, rgb >> 8 & 255, rgb & 255
  local light = (0.3 * red + 0.55 * green + 0.15 * blue) / 255
  return light < 0.5 and palette.mix(SHADOW, MIDDLE, 2 * light) or palette.mix(MIDDLE, LIGHT, 2 * light - 1)
end)
