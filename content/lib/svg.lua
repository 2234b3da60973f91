-- Drawings and pictures.
--
-- A drawing is an SVG file cut into pieces: every element with an id is one, and moves with the piece
-- around it. A picture, { svg = markup }, is what ends up in an atlas. Everything keeps the coordinates it
-- was drawn in, so a picture's origin is the origin of its file.

local palette = require "lib.palette"

local svg = {}

local CLASSES = {
  ink = { stroke = "ink", ["stroke-width"] = "3" },                 -- the outline of all that is alive
  fine = { stroke = "ink", ["stroke-width"] = "2" },                -- the same for small parts
  line = { stroke = "ink", ["stroke-width"] = "2", fill = "none" }, -- a pen stroke
  flat = { stroke = "none" },
  shade = { stroke = "none", fill = "ink", opacity = ".2" },
  shine = { stroke = "white", ["stroke-width"] = "3", fill = "none", opacity = ".55" },
  hidden = { hidden = "true" },                                     -- a piece unseen until a track shows it
  faced = { ["own-face"] = "true" },                                -- a creature whose face stands for the ghost's
  title = { ["font-family"] = "Leckerli One", stroke = "none" },
  label = { ["font-family"] = "Quicksand", ["font-weight"] = "bold", stroke = "none" },
}

local definitions = readSource "lib/definitions.svg"

local function index(piece, pieces)
  for _, inner in ipairs(piece) do
    if inner.id then
      pieces[inner.id] = inner
      index(inner, pieces)
    end
  end
  return pieces
end

local function parse(text, name, extraColours)
  local colours = {}
  for key, colour in next, palette.colours do colours[key] = colour end
  for key, colour in next, extraColours or {} do palette.add(colours, key, colour) end
  local drawing = parseDrawing(text, name, { colours = colours, classes = CLASSES, definitions = definitions })
  drawing.pieces = index(drawing, {})
  drawing.file = name
  return drawing
end

--- Reads a drawing. `colours` adds names of its own, so that one drawing serves in many: { skin = "#8a5a3c" }.
function svg.load(path, colours)
  return parse(readSource(path), path, colours)
end

--- The drawing beside a script: "objects/bell.lua" gives "objects/bell.svg". A script's own path is `...`.
function svg.beside(script, colours)
  return svg.load(script:gsub("%..*$", ".svg"), colours)
end

--- A drawing from markup made by a script.
function svg.parse(markup, colours)
  return parse("<svg>" .. markup .. "</svg>", "markup of " .. (here(2) or "a script"), colours)
end

--- The piece with this id.
function svg.piece(drawing, id)
  return drawing.pieces[id] or error(("%s has no piece '%s'"):format(drawing.file, id), 2)
end

--- Fills in a template: svg.format('<circle r="$r"/>', { r = 4 }).
function svg.format(template, values)
  return (template:gsub("%$(%a%w*)", function(key)
    local value = values[key] or error("the template has no value for $" .. key, 4)
    return type(value) == "number" and ("%.6g"):format(value) or value
  end))
end

--- The markup of a picture, of a piece with all that shows inside it, or of a list of those.
function svg.markup(source)
  if source.svg then return source.svg end
  local parts = {}
  for _, inner in ipairs(source) do
    if not (source.id and inner.hidden) then parts[#parts + 1] = svg.markup(inner) end
  end
  return table.concat(parts)
end

--- One picture of markup, a piece or a list. Options: `resolution`, pixels to a unit (1.5; less saves
--- memory on soft or dim things), and `area`, { x, y, width, height }, to give it an exact size.
function svg.picture(source, options)
  if type(source) == "string" then source = svg.parse(source) end
  options = options or {}
  return { svg = svg.markup(source), resolution = options.resolution, area = options.area, where = source.where }
end

--- The box { x, y, width, height } round a picture or piece.
function svg.bounds(source)
  local x, y, width, height = inkBounds(svg.markup(source))
  return { x = x, y = y, width = width, height = height }
end

--- A picture of one line of text with its baseline at y 0. Options: `size` (20), `colour` ("cream"),
--- `font` ("label" or "title"), `align` ("start", "middle" or "end") and `outline`, an ink edge this wide.
function svg.text(text, options)
  options = options or {}
  local function line(paint)
    return svg.format('<text class="$font" font-size="$size" text-anchor="$align" $paint>$text</text>', {
      font = options.font or "label", size = options.size or 20, align = options.align or "start",
      paint = paint, text = text:gsub("&", "&amp;"):gsub("<", "&lt;"),
    })
  end
  local edge = options.outline and line(('fill="ink" stroke="ink" stroke-width="%g"'):format(2 * options.outline))
  return svg.picture((edge or "") .. line(('fill="%s"'):format(options.colour or "cream")))
end

return svg
