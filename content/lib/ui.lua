-- What the screens and the head-up display share: panels, buttons, control glyphs, digits and the iris.

local clip = require "lib.clip"
local svg = require "lib.svg"

local ui = {}

ui.MUTED = "#b9aee0"

--- Text as layers, with its baseline at (x, y). For `options` see `svg.text`.
function ui.text(text, x, y, options)
  return clip.place(svg.text(text, options), { x = x, y = y })
end

--- A named instance that is there but not seen. An instance forgets its frame when it leaves the tree, so
--- a glyph that comes and goes would flicker.
function ui.unseen(timeline, name)
  return clip.place(timeline, { name = name, s = 0 })
end

local function letter(text, colour)
  return ('<text y="7" class="label" font-size="20" text-anchor="middle" fill="%s">%s</text>'):format(colour, text)
end

local function keyCap(mark)
  return svg.picture('<rect x="-15" y="-14" width="30" height="31" rx="7" fill="#b5a48a"/>'
    .. '<rect x="-15" y="-15" width="30" height="29" rx="7" fill="cream"/>' .. mark)
end

local function padButton(text, colour, letterColour)
  return svg.picture(('<circle cy="1.5" r="15.5" fill="%s-dark"/><circle r="15" fill="%s"/>'):format(colour, colour)
    .. letter(text, letterColour))
end

local function glyphFrames()
  local frames = {}
  for character in ("ABCDEFGHIJKLMNOPQRSTUVWXYZ"):gmatch(".") do frames[#frames + 1] = keyCap(letter(character, "ink")) end
  for _, turn in ipairs { 0, 180, -90, 90 } do
    frames[#frames + 1] = keyCap(('<path d="M0 7v-14M-6-1l6-6l6 6" class="line" stroke-width="3" transform="rotate(%d)"/>'):format(turn))
  end
  for character in ("ABXY"):gmatch(".") do frames[#frames + 1] = padButton(character, "steel", "ink") end
  for _, button in ipairs { { "A", "leaf" }, { "B", "red" }, { "X", "blue" }, { "Y", "yellow" } } do
    frames[#frames + 1] = padButton(button[1], button[2], button[2] == "yellow" and "ink" or "white")
  end
  return frames
end

--- The key or button of a control, 30 across and centred. The game picks its frame: letters, arrows (up,
--- down, left, right), then A, B, X, Y of a plain pad and of a coloured one.
ui.glyph = clip.timeline(glyphFrames())
ui.FIRST_ARROW, ui.FIRST_PAD_BUTTON = 27, 31

--- A dark panel with a brass edge, centred.
function ui.panel(width, height)
  return svg.picture(svg.format([[
    <rect x="$x" y="$y" width="$w" height="$h" rx="26" fill="#2a2150" class="ink" stroke-width="4"/>
    <rect x="$x" y="$y" width="$w" height="$h" rx="26" fill="url(#damask)" opacity=".45"/>
    <rect x="$ix" y="$iy" width="$iw" height="$ih" rx="18" fill="none" stroke="brass-dark" stroke-width="2.5"/>]],
    { x = -width / 2, y = -height / 2, w = width, h = height,
      ix = 9 - width / 2, iy = 9 - height / 2, iw = width - 18, ih = height - 18 }))
end

--- A rounded plate, centred.
function ui.plate(width, height, colour)
  return svg.picture(svg.format('<rect x="$x" y="$y" width="$w" height="$h" rx="$r" fill="$colour" class="ink"/>',
    { x = -width / 2, y = -height / 2, w = width, h = height, r = height / 2, colour = colour }))
end

--- The colours of a plate at rest, under the pointer and pressed.
ui.LOOKS = { "#43367a", "teal", "teal-dark" }

--- A centred button with those three frames, and its glyph as the instance "key".
function ui.button(caption, width)
  return clip.sequence(#ui.LOOKS, function(look)
    return { ui.plate(width, 48, ui.LOOKS[look]), clip.place(ui.glyph, { name = "key", x = 26 - width / 2 }),
             ui.text(caption, 17, 8, { size = 23, align = "middle" }) }
  end)
end

--- Frames 1 to 10 show the digits 0 to 9, centred on x 0. For `options` see `svg.text`.
function ui.digit(options)
  options.align = "middle"
  return clip.sequence(10, function(frame) return svg.text(tostring(frame - 1), options) end)
end

--- A veil of this opacity over the widest and tallest view.
function ui.veil(opacity)
  local patch = svg.picture(('<rect x="-4" y="-4" width="8" height="8" fill="ink" opacity="%g"/>'):format(opacity),
    { area = { -4, -4, 8, 8 } })
  return clip.place(patch, { s = 500 })
end

--- Covers all that lies outside the largest view, where a very wide or tall window would show the drawing's edges.
function ui.surround()
  local HALF_WIDTH, HALF_HEIGHT, PATCH, DEPTH = 640, 540, 8, 4000
  local patch = svg.picture('<rect width="8" height="8" fill="ink"/>', { area = { 0, 0, PATCH, PATCH }, resolution = 1 })
  local function cover(x, y) return clip.place(patch, { x = x, y = y, s = DEPTH / PATCH }) end
  return { cover(-HALF_WIDTH - DEPTH, -DEPTH / 2), cover(HALF_WIDTH, -DEPTH / 2),
           cover(-DEPTH / 2, -HALF_HEIGHT - DEPTH), cover(-DEPTH / 2, HALF_HEIGHT) }
end

--- Adds to an atlas's textures the two that an iris is made of, in the colour of the bare window, which
--- shows between one screen's iris and the next's.
function ui.withIris(textures)
  textures.box = svg.picture('<rect width="8" height="8" fill="night"/>', { area = { 0, 0, 8, 8 }, resolution = 1 })
  textures.corner = svg.picture('<path d="M230 0H240V240H0V230A230 230 0 0 0 230 0z" fill="night"/>',
    { area = { 0, 0, 240, 240 }, resolution = 1 })
  return textures
end

return ui
