-- The boards on the tower's walls that show a newcomer the way to the town. x is measured from the tower's axis.

local clip = require "lib.clip"
local svg = require "lib.svg"
local ui = require "lib.ui"

local board = svg.load("town/skygroundsigns/signs.svg").pieces.board
local light = svg.picture('<circle r="120" fill="url(#lamplight)"/>', { resolution = 0.5 })

local X, Y, SPACING, NUDGE_FRAMES = 532, -1062, 44, 60
local WAYS = { { direction = -1, "Hospital", "Museum" }, { direction = 1, "Theatre", "Ship" } }

local posts = {}
for number, way in ipairs(WAYS) do
  local direction, boards = way.direction, {}
  for at, name in ipairs(way) do
    local painted = { clip.place(board, { sx = direction }), ui.text(name, 3 * direction, 7, { size = 21, align = "middle" }) }
    boards[at] = clip.sequence(NUDGE_FRAMES, function(frame)
      local nudge = math.max(0, math.sin(2 * math.pi * (frame / NUDGE_FRAMES - at / 8)))
      return clip.place(painted, { x = 7 * direction * nudge, y = SPACING * (at - 1), r = direction * (4 * at - 6) })
    end)
  end
  local heading = ui.text("To the town", 0, -28, { font = "title", size = 25, colour = "lamp", align = "middle", outline = 2 })
  posts[number] = clip.place({ light, heading, boards }, { x = direction * X, y = Y })
end
return posts
