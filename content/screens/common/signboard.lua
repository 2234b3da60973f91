-- A wooden board that is a button: at rest, under the pointer and pressed, with its glyph as "key".
--
--     signboard { name, caption, area = { x, y, width, height }, turn, size, emblem }
--
-- `area` and `turn` are those of its pointer area, as the game states them; `size` is that of the caption.

local clip = require "lib.clip"
local svg = require "lib.svg"
local ui = require "lib.ui"

local AREA_SCALE = 4 / 3
local PAINTS = { "#8a4d3c", "teal", "#256f70" }
local PRESSED, PRESS_DEPTH = 3, 3

local function planks(width, height, paint)
  return svg.picture(svg.parse(svg.format([[
    <rect x="1" y="1" width="$w" height="$h" rx="13" fill="paint-dark" class="ink" stroke-width="4"/>
    <rect x="3" y="3" width="$faceW" height="$faceH" rx="11" fill="paint"/>
    <path d="M4 $third H$faceW M4 $twoThirds H$faceW" stroke="paint-dark" stroke-width="2" opacity=".6"/>
    <path d="M24 7H$shine" stroke="paint-light" stroke-width="2.5" opacity=".7"/>
    <path d="M14 15h.1M$right 15h.1M14 $low h.1M$right $low h.1" stroke="brass" stroke-width="6"/>]],
    { w = width - 2, h = height - 2, faceW = width - 6, faceH = height - 13, third = height / 3, twoThirds = height * 0.64,
      shine = width * 0.6, right = width - 14, low = height - 21 }), { paint = paint }))
end

return function(board)
  local x, y, width, height = table.unpack(board.area)
  width, height = width * AREA_SCALE, height * AREA_SCALE
  local looks = clip.sequence(#PAINTS, function(look)
    return clip.place({
      planks(width, height, PAINTS[look]),
      clip.place(board.emblem or false, { x = width / 2, y = height / 2 - 38, s = 0.9 }),
      ui.text(board[2], width / 2, height - 58, { font = "title", size = board.size, align = "middle", outline = 2.5 }),
      clip.place(ui.glyph, { name = "key", x = width / 2, y = height - 31 }),
    }, { y = look == PRESSED and PRESS_DEPTH or 0 })
  end)
  return clip.place(looks, { name = board[1], x = x * AREA_SCALE, y = y * AREA_SCALE, r = board.turn })
end
