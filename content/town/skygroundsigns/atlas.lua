-- What all of the town shares: the sky, the ground, the street signs, and the vignette of a great scare.

local clip = require "lib.clip"
local svg = require "lib.svg"
local track = require "lib.track"
local ui = require "lib.ui"

local FOLDER = "town/skygroundsigns/"

-- The game stretches the sky by 0.75 and 0.9, so it is stored that much larger.
local sky = svg.picture(('<g transform="scale(%g %g)">%s</g>'):format(1 / 0.75, 1 / 0.9, svg.markup(svg.load(FOLDER .. "sky.svg"))),
  { area = { 0, 0, 2020, 1460 }, resolution = 1 })

-- The ground travels with the view, so it can have layers but nothing that would be seen to slide.
local ground = svg.picture([[
  <rect width="8" height="1100" fill="#1c1738"/><rect width="8" height="90" fill="#201a40"/>
  <rect width="8" height="34" fill="#29224c"/><rect width="8" height="6" fill="#3d3568"/>]],
  { area = { 0, 0, 8, 1100 }, resolution = 1 })

local function signs()
  local pieces = svg.load(FOLDER .. "signs.svg").pieces
  local function board(caption, direction, y)
    return caption and clip.place({ clip.place(pieces.board, { sx = direction }),
                                    ui.text(caption, direction * 3, 6, { size = 19, align = "middle" }) },
      { x = direction * 22, y = y, r = direction * 3 })
  end
  -- The boards hang low enough to stay clear of the head-up display's top strip while the street is in view at the
  -- top of the screen, and of its lantern while the street is in view at the bottom; they go when it does.
  local function post(left, right) return { pieces.post, board(left, -1, -124), board(right, 1, -82) } end
  return clip.timeline {
    post(false, "Museum"), post("Museum", "Hospital"), post("Hospital", "Clock tower"), post("Clock tower", "Theatre"),
    post("Theatre", "Ship"), post("Theatre", "Ship"), pieces.buoy,
  }
end

local WRAITHS = {
  { "leer", -770, -320 }, { "howl", -820, 0 }, { "jeer", -760, 290 }, { "howl", 770, -310 }, { "jeer", 820, -20 }, { "leer", 760, 280 },
}

--- The dark closes in, with wraiths in it, and draws back before the game hides it on frame 49.
local function vignette()
  local pieces = svg.load(FOLDER .. "vignette.svg").pieces
  local dark = svg.picture(pieces.dark, { resolution = 0.15 })
  local closing = track.compile({ { 1, s = 2 }, { 5, s = 1, ease = "out" }, { 9, s = 1.08 }, { 13, s = 1 }, { 30, s = 1.05 },
                                  { 47, s = 2.2, ease = "in" } }, nil, error)
  return clip.sequence(52, function(frame)
    local pose, wraiths = closing(frame)[1], {}
    for number, wraith in ipairs(WRAITHS) do
      local face, x, y = table.unpack(wraith)
      local side, sway = x < 0 and 1 or -1, math.sin(frame / 2.5 + number * 2)
      local figure = { pieces.shroud, clip.place(pieces.arm, { x = -14, y = 42, r = 22 + 16 * sway }), pieces[face] }
      wraiths[number] = clip.place(figure, { x = x * pose.s, y = y * pose.s + 12 * sway, sx = side, r = side * (5 * sway - y / 14) })
    end
    return frame < 48 and { clip.place(dark, pose), wraiths }
  end)
end

return {
  file = FOLDER .. "skygroundsigns",
  clips = { { prefix = "sig", timeline = signs(), file = "town/signs/signs.amf" },
            { prefix = "vig", timeline = vignette(), file = "town/vignette/vignette.amf" } },
  textures = { sky = sky, ground = ground },
}
