-- Prints finished layers in other colours.

local clip = require "lib.clip"

--- Makes a function that repaints any content, nested timelines and all. `change` takes a colour,
--- as "#rrggbb", and gives the one to use, or nothing to keep it.
return function(change)
  local done = {}

  local function attribute(name, old)
    local colour = name ~= "href" and change(old)
    return colour and ('%s="%s"'):format(name, colour)
  end

  local function picture(source)
    done[source] = done[source] or {
      svg = source.svg:gsub('([%w-]+)="(#%x%x%x%x%x%x)"', attribute),
      resolution = source.resolution, area = source.area, where = source.where,
    }
    return done[source]
  end

  local function repaint(content)
    local layers = clip.place(content)
    for _, layer in ipairs(layers) do
      local source = layer.timeline
      if source then
        done[source] = done[source] or clip.sequence(#source.frames, function(frame) return repaint(source.frames[frame]) end)
        layer.timeline = done[source]
      else
        layer.picture = picture(layer.picture)
      end
    end
    return layers
  end

  return repaint
end
