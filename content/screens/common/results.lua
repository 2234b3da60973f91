-- The figures and the rank, which the ending shows for each building and the totals for the whole town.

local clip = require "lib.clip"
local svg = require "lib.svg"
local ui = require "lib.ui"

local marks = svg.beside(...).pieces

local results = {}

-- From the best down.
local RANKS = { "Midnight Legend", "Master of Moans", "Proper Fright", "Floorboard Creaker", "Mild Draught" }

local DIGIT_WIDTH, SIGN_WIDTH, ROW_HEIGHT = 16, 14, 44
local FIGURES = { size = 25, colour = "lamp", align = "middle" }
local digit = ui.digit(FIGURES)

-- A row's value is made of numbers, each { instance, digits, the sign before it }.
local ROWS = {
  { "scared", "Ran out of the door", { "scared", 2 } },
  { "jumped", "Took the window", { "jumped", 2 } },
  { "killed", "Friends set free", { "killed", 2 } },
  { "time", "Time", { "mins", 3 }, { "secs", 2, ":" } },
  { "haunts", "Haunts used", { "spook", 3 }, { "outof", 3, "/" } },
}

--- A row's value, laid out leftwards from x 0. Every digit is shown, leading zeros too.
local function value(row)
  local layers, x = {}, 0
  for at = #row, 3, -1 do
    local name, digits, sign = table.unpack(row[at])
    for place = digits, 1, -1 do
      layers[#layers + 1], x = clip.place(digit, { name = name .. place, x = x - DIGIT_WIDTH / 2 }), x - DIGIT_WIDTH
    end
    if sign then
      layers[#layers + 1], x = ui.text(sign, x - SIGN_WIDTH / 2, 0, FIGURES), x - SIGN_WIDTH
    end
  end
  return layers
end

--- The five rows of figures, centred on x 0, with the first baseline at y 0.
function results.rows(width)
  local rule = svg.picture(('<path d="M0 0h%g" stroke="#54479a" stroke-width="2" stroke-dasharray="1 7"/>'):format(width))
  local rows = {}
  for at, row in ipairs(ROWS) do
    rows[at] = clip.place({
      clip.place(marks[row[1]], { x = 14, y = -8 }), ui.text(row[2], 40, 0, { size = 21 }),
      clip.place(value(row), { x = width }), clip.place(rule, { y = 14 }),
    }, { x = -width / 2, y = ROW_HEIGHT * (at - 1) })
  end
  return rows
end

--- The instance "rank": a row of bells about the origin, and the rank's name at `size` below it.
function results.rank(size)
  return clip.place(clip.sequence(#RANKS, function(rank)
    local bells = {}
    for at = 1, #RANKS do
      local rung = at <= #RANKS + 1 - rank
      bells[at] = clip.place(rung and marks.rung or marks.unrung, { x = 56 * (at - 3), r = rung and (at % 2 * 16 - 8) or 0 })
    end
    return { bells, ui.text(RANKS[rank], 0, 30 + size, { font = "title", size = size, colour = "mint", align = "middle" }) }
  end), { name = "rank" })
end

return results
