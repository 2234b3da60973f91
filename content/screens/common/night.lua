-- The town by night, as the screens before and after the game show it.

local clip = require "lib.clip"
local palette = require "lib.palette"
local recolour = require "screens.common.recolour"
local rig = require "lib.rig"
local svg = require "lib.svg"

local drawing = svg.beside(...)
local pieces = drawing.pieces
local effects = svg.load("lib/effects.svg").pieces

local night = {}

--- The area that covers the tallest view, with a margin.
night.VIEW = { -660, -550, 1320, 1100 }

--- A value that swings between -1 and 1 once in `period` frames; `phase` is in whole swings.
function night.wave(frame, period, phase)
  return math.sin(2 * math.pi * (frame / period + (phase or 0)))
end

local wave = night.wave

--- A piece of the drawing as a picture at a `resolution` of its own, perhaps cut to an `area`.
function night.picture(id, resolution, area)
  return svg.picture(svg.piece(drawing, id), { resolution = resolution, area = area })
end

night.sky = night.picture("sky", 0.4, night.VIEW)
night.moon = { night.picture("moonlight", 0.4), pieces.moon }

--- Stars strewn evenly, but in no rows, from the top of the view down to `bottom`; some twinkle.
function night.stars(bottom)
  local dot = svg.picture('<circle r="3" fill="#e9e4ff"/>')
  local steady, twinkling = {}, {}
  for number = 1, 130 do
    local x = (number * 0.7549 + 0.05 * math.sin(number * 7)) % 1 * 1280 - 640
    local y = (number * 0.5698 + 0.05 * math.sin(number * 3)) % 1 * (bottom + 540) - 540
    if number % 7 == 0 then
      twinkling[#twinkling + 1] = { x, y }
    else
      steady[#steady + 1] = clip.place(dot, { x = x, y = y, s = 0.3 + number % 4 * 0.12 })
    end
  end
  return { steady, clip.sequence(90, function(frame)
    local layers = {}
    for at, star in ipairs(twinkling) do
      layers[at] = clip.place(effects.sparkle, { x = star[1], y = star[2], s = 0.42 + 0.22 * wave(frame, 90, at * 0.37) })
    end
    return layers
  end) }
end

--- Clouds, each { x, y, scale }, that drift a little way and back.
function night.clouds(places)
  local cloud = night.picture("cloud", 1)
  return clip.sequence(600, function(frame)
    local layers = {}
    for at, place in ipairs(places) do
      layers[at] = clip.place(cloud, { x = place[1] + 36 * wave(frame, 600, at * 0.3), y = place[2], s = place[3],
                                       sx = at % 2 == 0 and -1 or 1 })
    end
    return layers
  end)
end

night.hills, night.street, night.post = night.picture("hills", 1), pieces.street, pieces.post

night.tower = { pieces.tower, rig.loop(pieces.works, 360, {
  minuteHand = function(frame) return { r = frame // 30 * 30 + math.min(frame % 30, 3) * 10 } end,
  leftBell = function(frame) return { r = 16 * wave(frame, 60) } end,
  rightBell = function(frame) return { r = 16 * wave(frame, 72, 0.4) } end,
}) }

night.water = {
  night.picture("water", 0.4),
  rig.loop(pieces.reflections, 120, {
    nearGlints = function(frame) return { x = 5 * wave(frame, 120) } end,
    farGlints = function(frame) return { x = -7 * wave(frame, 60) } end,
    ripples = function(frame) return { x = 12 * wave(frame, 120, 0.25) } end,
  }),
}

night.ship = rig.loop(pieces.ship, 150, {
  ship = function(frame) return { x = -300, y = 1.5 * wave(frame, 75), r = 1.2 * wave(frame, 150) } end,
})

--- All that lies below the sky.
night.town = { night.hills, night.tower, night.water, night.street, night.ship }

local LAMPS_OUT = { [palette.colours.lamp] = "#2b2860", [palette.colours["lamp-light"]] = "#4a4590", [palette.colours.cream] = "#7a70b3" }

--- The water and the street when everyone has gone and the lamps are out.
night.deserted = recolour(function(colour) return LAMPS_OUT[colour] end) { night.water, night.street }

return night
