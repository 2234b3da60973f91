-- Turns layers into one picture, for the textures that the game places by themselves.

local clip = require "lib.clip"
local svg = require "lib.svg"

local scopes = 0

--- Markup whose ids are its own, so that it can share a picture with that of any other drawing.
local function scoped(markup)
  scopes = scopes + 1
  local scope = "%0s" .. scopes .. "-"
  return (markup:gsub(' id="', scope):gsub('href="#', scope):gsub("url%(#", scope))
end

local function markupOf(content)
  local parts = {}
  for at, layer in ipairs(clip.layers(content)) do
    local inner = layer.timeline and markupOf(layer.timeline.frames[1]) or scoped(layer.picture.svg)
    parts[at] = ('<g transform="matrix(%s)" opacity="%g">%s</g>'):format(table.concat(layer.matrix, " "), layer.alpha or 1, inner)
  end
  return table.concat(parts)
end

--- The first frame of `content`, cut to `area` ({ x, y, width, height }), at one pixel to a unit.
return function(content, area)
  local cut = svg.format('<clipPath id="area"><rect x="$x" y="$y" width="$w" height="$h"/></clipPath>',
    { x = area[1], y = area[2], w = area[3], h = area[4] })
  return svg.picture({ svg = cut .. '<g clip-path="url(#area)">' .. markupOf(content) .. "</g>" }, { area = area, resolution = 1 })
end
