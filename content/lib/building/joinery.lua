-- Markup for what a plan implies: wallpaper, floors, openings, stairs and shelves, in building coordinates.

local palette = require "lib.palette"
local shape = require "lib.building.shape"
local svg = require "lib.svg"

local joinery = {}

local format, mix, WALL = svg.format, palette.mix, shape.WALL
local DADO, BOARDS, RAIL, RISER = 78, 10, 62, 20

local function rect(x, y, width, height, fill, opacity)
  return format('<rect x="$x" y="$y" width="$w" height="$h" fill="$fill" opacity="$a"/>',
    { x = math.min(x, x + width), y = y, w = math.abs(width), h = height, fill = fill, a = opacity or 1 })
end

local function stroke(path, colour, width, dashes)
  return format('<path d="$d" fill="none" stroke="$colour" stroke-width="$w" $dashes/>', {
    d = path, colour = colour, w = width, dashes = dashes and 'stroke-linecap="butt" stroke-dasharray="' .. dashes .. '"' or "",
  })
end

local function line(x1, y1, x2, y2)
  return ("M%.6g %.6gL%.6g %.6g"):format(x1, y1, x2, y2)
end

local function boardsOf(room) return room.boards or "#80503a" end

--- The mass of wall round a room.
function joinery.masonry(plan, room)
  local x, y, width, height = room.left - WALL, room.top - WALL, room.width + 2 * WALL, room.height + 2 * WALL
  return rect(x, y, width, height, plan.masonry or "#322a52")
    .. rect(x, y, width, height, "url(#" .. (plan.masonryPattern or "bricks") .. ")")
end

--- The back wall, a little larger than the room so that no gap shows round it.
function joinery.wallpaper(room)
  local x, y, width, height = room.left - 4, room.top - 4, room.width + 8, room.height + 8
  local parts = { rect(x, y, width, height, room.wall) }
  if room.pattern then parts[2] = rect(x, y, width, height, "url(#" .. room.pattern .. ")") end
  if room.dado then
    local top, panels = room.floor - DADO, math.max(1, room.width // 80)
    parts[#parts + 1] = rect(x, top, width, DADO + 4, room.dado) .. rect(x, top - 4, width, 7, "white", 0.13)
    for panel = 0, panels - 1 do
      parts[#parts + 1] = rect(room.left + panel * room.width / panels + 10, top + 14, room.width / panels - 20, 40, "ink", 0.17)
    end
    parts[#parts + 1] = rect(x, y, width, 16, room.dado)
      .. stroke(line(x, room.top + 15, x + width, room.top + 15), room.dado, 8, "10 10")
  end
  return table.concat(parts) .. rect(x, room.floor - 14, width, 18, "ink", 0.25)
end

--- The shadow under the ceiling and the pools of lamplight, to lie over the furniture.
function joinery.light(room)
  local parts = { room.wall and rect(room.left - 4, room.top - 4, room.width + 8, 110, "url(#shadow)") or "" }
  for _, lamp in ipairs(room.lamps or {}) do
    parts[#parts + 1] = format('<circle cx="$x" cy="$y" r="$r" fill="url(#lamplight)"/>',
      { x = room.left + lamp[1], y = room.floor + lamp[2], r = lamp[3] or 200 })
  end
  return table.concat(parts)
end

function joinery.floor(room)
  local x, width = room.left - WALL, room.width + 2 * WALL
  return rect(x, room.floor, width, BOARDS, boardsOf(room)) .. rect(x, room.floor, width, 2, "white", 0.14)
    .. rect(x, room.floor + BOARDS, width, 4, "ink", 0.35)
end

function joinery.shelves(room)
  local parts = {}
  for _, shelf in ipairs(room.shelves or {}) do
    if shelf.drawn ~= false then
      local left, right, y = room.left + shelf[1], room.left + shelf[2], room.floor + shelf[3]
      parts[#parts + 1] = format('<path d="M$a $y h7v10l-7 12zM$b $y h-7v10l7 12z" fill="$fill"/>',
        { a = left + 8, b = right - 8, y = y + 6, fill = mix(boardsOf(room), "ink", 0.35) })
        .. rect(left, y, right - left, shape.SHELF, boardsOf(room)) .. rect(left, y, right - left, 2, "white", 0.14)
    end
  end
  return table.concat(parts)
end

--- A way through the wall from `x`, `width` wide (negative: leftward), under a lintel.
function joinery.opening(room, x, width)
  local top, overhang = room.floor - shape.DOORWAY, width < 0 and -7 or 7
  return rect(x, top, width, shape.DOORWAY, mix(room.wall or "dusk", "ink", 0.5))
    .. rect(x + width * 0.3, top, width * 0.4, shape.DOORWAY, "ink", 0.25)
    .. rect(x, room.floor, width, BOARDS, boardsOf(room))
    .. rect(x - overhang, top - 10, width + 2 * overhang, 10, "#8a6076")
end

--- A window in an end wall, seen edge on.
function joinery.window(window)
  local x, out, floor = window.room[window.side], window.outward, window.room.floor
  return rect(x, floor - 210, out * WALL, 160, "#2a2350") .. rect(x + out * 5, floor - 206, out * 14, 152, "#6d82d8")
    .. rect(x + out * 8, floor - 206, out * 3, 152, "white", 0.35) .. rect(x, floor - 134, out * WALL, 5, "#2a2350")
    .. rect(x - out * 8, floor - 54, out * (WALL + 22), 9, "#9b7385")
    .. rect(x - out * 5, floor - 218, out * (WALL + 12), 9, "#9b7385")
end

local function eachFlight(stairs, draw)
  local parts = {}
  for at = 2, #stairs.points do parts[at - 1] = draw(stairs.points[at - 1], stairs.points[at]) end
  return table.concat(parts)
end

local function colourOf(stairs)
  return stairs.colour or stairs.kind == "back" and "#5c3f48" or "#80503a"
end

--- The steps, which walkers are drawn in front of.
function joinery.steps(stairs)
  return eachFlight(stairs, function(a, b)
    local count = math.max(1, math.floor(math.abs(b.y - a.y) / RISER + 0.5))
    local run, rise = (b.x - a.x) / count, (b.y - a.y) / count
    local steps = ("M%.6g %.6g"):format(a.x + run / 2, a.y) .. ("v%.6gh%.6g"):format(rise, run):rep(count)
    if rise == 0 then steps = line(a.x, a.y, b.x, b.y) end
    return format('<path d="$steps V$under H$x L$foot $y z" fill="$fill"/>', {
      steps = steps, under = b.y + 26, x = b.x, foot = a.x + (rise == 0 and 0 or run * 1.3),
      y = a.y + (rise == 0 and 26 or 0), fill = mix(colourOf(stairs), "ink", 0.3),
    }) .. stroke(steps, mix(colourOf(stairs), "cream", 0.12), 3)
  end)
end

--- The banister, which walkers are drawn behind.
function joinery.banister(stairs)
  local colour = colourOf(stairs)
  return eachFlight(stairs, function(a, b)
    local count, parts = math.max(1, math.abs(b.x - a.x) // 26), {}
    for at = 0, count do
      local x, y = a.x + (b.x - a.x) * at / count, a.y + (b.y - a.y) * at / count
      local isPost = at == 0 or at == count
      parts[#parts + 1] = stroke(line(x, y - (isPost and 4 or -6), x, y - RAIL - (isPost and 8 or 0)),
        isPost and colour or mix(colour, "ink", 0.2), isPost and 9 or 3.5)
      if isPost then parts[#parts + 1] = stroke(line(x, y - RAIL - 14, x, y - RAIL - 14.1), colour, 14) end
    end
    return table.concat(parts) .. stroke(line(a.x, a.y - RAIL, b.x, b.y - RAIL), mix(colour, "cream", 0.12), 6)
  end)
end

function joinery.ladder(stairs)
  local colour = stairs.colour or "#77709c"
  return eachFlight(stairs, function(a, b)
    return stroke(line(a.x, a.y - 16, b.x, b.y - 30), mix(colour, "ink", 0.2), 40, "5 19")
      .. stroke(line(a.x - 21, a.y - 2, b.x - 21, b.y - 46) .. line(a.x + 21, a.y - 2, b.x + 21, b.y - 46), colour, 5)
  end)
end

return joinery
