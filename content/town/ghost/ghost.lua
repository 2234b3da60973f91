-- The ghosts as they float: fifteen heads, and the discs of which every tail is made.
--
-- The game turns a head so that its top leads the way, and hangs the tails below it. In each drawing of
-- heads/, `face` holds what moves in a moan (`eyes`, the resting `mouth`, the open `wail`, and perhaps a
-- `hat` and `whiskers`); `left` and `right` are what the wind sweeps back; `halo` is where the glow lies
-- over the skin, so that it tints head and tail alike.

local clip = require "lib.clip"
local names = require "town.ghost.names"
local palette = require "lib.palette"
local rig = require "lib.rig"
local svg = require "lib.svg"

local ghost = {}

local SPEEDS, MOAN_LENGTH, DISCS, DISC_PIXELS = 11, 21, 30, 86

local function bubble(start, x)
  return { { start, show = true, s = 0.3 }, { start + 9, x = x, y = -34, s = 1.2, ease = "out" }, { start + 10, show = false } }
end

-- `neck` is the width at which the tail leaves the head, `sweep` how far the wind turns the loose pieces,
-- `moanLength` the frame at which the game ends a moan, and `moan` any tracks of the ghost's own.
local TRAITS = {
  boy = { neck = 56 },
  thief = { neck = 54, sweep = 65 },
  actor = { neck = 40, sweep = 50 },
  phantom = { neck = 38, sweep = 28 },
  captain = { neck = 34, moan = { pipe = { { 4, r = 8 }, { 8, r = -30, x = 5, ease = "back" }, { 16 } } } },
  nurse = { neck = 34, sweep = 60 },
  clown = { neck = 50, sweep = 50, moan = { nose = { { 4, s = 0.7 }, { 9, s = 1.45, ease = "back" }, { 15 } } } },
  diver = { neck = 42, sweep = 40, moan = { bubble = { copies = { bubble(3, -14), bubble(6, -30), bubble(10, -4) } } } },
  chef = { neck = 32, sweep = 45 },
  pharaoh = { neck = 28, sweep = 16, moan = { beard = { { 4 }, { 8, y = 4, r = 14 }, { 12, r = -14 }, { 16, r = 10 } } } },
  ovrel = { neck = 50, sweep = 22, moanLength = 70 },
  tabbet = { neck = 50, sweep = 50, moanLength = 28 },
  quimb = { neck = 50, moanLength = 20 },
  zurrow = { neck = 50, sweep = 75, moanLength = 15 },
  yarrix = { neck = 50, sweep = 55, moanLength = 32 },
}

local HALO = svg.picture([[
  <radialGradient id="aura">
    <stop stop-color="mint" stop-opacity=".08"/><stop offset=".42" stop-color="mint" stop-opacity=".2"/>
    <stop offset=".7" stop-color="mint" stop-opacity=".07"/><stop offset="1" stop-color="mint" stop-opacity="0"/>
  </radialGradient>
  <circle r="76" fill="url(#aura)"/>]], { resolution = 1 })
local RIPPLE = svg.picture('<path d="M54-20q9 20 0 40" fill="none" stroke="mint" stroke-width="4"/>')
local RIPPLE_FRAMES = 7

local function headOf(name) return svg.load(("town/ghost/heads/%s.svg"):format(name)) end

--- Those of the tracks for which the drawing has a piece.
local function fitting(drawing, tracks)
  local kept = {}
  for id, keys in pairs(tracks) do kept[id] = (id == "all" or drawing.pieces[id]) and keys or nil end
  return kept
end

--- The resting face, then the moan: a breath in, a long quavering cry, and back.
local function face(drawing, traits)
  local length = traits.moanLength or MOAN_LENGTH
  local open, close = 4, length - 4
  local function quaver(field, depth, rest)
    return function(frame)
      return frame > open and frame < close and { [field] = (rest or 0) + depth * math.sin((frame - open) * 1.1) } or {}
    end
  end
  local tracks = fitting(drawing, {
    eyes = { { 3, sy = 0.15, y = 2 }, { open + 3, sy = 1.2, sx = 1.05, y = -2, ease = "back" }, { close }, { close + 2, sy = 0.3, y = 0 } },
    mouth = { { 3, s = 0.6 }, { open, show = false }, { length - 1, show = true, s = 1 } },
    wail = { { { open, show = true, s = 0.3 }, { open + 3, s = 1, ease = "back" }, { close }, { length - 1, s = 0.3, show = false } },
             quaver("sx", 0.14, 1) },
    hat = { { { 3, y = 2, sy = 0.9 }, { open + 3, y = -13, sy = 1.08, ease = "out" }, { close, y = -9 }, { length - 1, y = 1, sy = 0.94, ease = "in" } },
            quaver("r", 5) },
    whiskers = { { { open }, { open + 3, y = -2, sx = 1.15 }, { close } }, quaver("r", 7) },
  })
  for id, keys in pairs(traits.moan or {}) do tracks[id] = keys end

  local pose = rig.poser(drawing.pieces.face, tracks, { restAt = length, where = drawing.file })
  return clip.sequence(length, function(frame)
    local age = (frame - open - 1) % RIPPLE_FRAMES
    if frame <= open or frame - age + RIPPLE_FRAMES > length + 1 then return pose(frame) end
    local size, opacity = 0.85 + age * 0.08, 1 - age / RIPPLE_FRAMES
    return { pose(frame), clip.place(RIPPLE, { s = size, a = opacity }), clip.place(RIPPLE, { s = size, sx = -1, a = opacity }) }
  end)
end

--- From still to fastest: the head draws out, the face leans into the wind, and whatever is loose trails.
local function head(name)
  local drawing, traits = headOf(name), TRAITS[name]
  local function atSpeed(pose)
    pose[1], pose.ease = SPEEDS, "linear"
    return { pose }
  end
  local sweep = traits.sweep or 0
  return rig.once(drawing, SPEEDS, fitting(drawing, {
    all = atSpeed { sx = 0.94, sy = 1.14 }, face = atSpeed { y = -2.5, sy = 0.94 },
    left = atSpeed { r = -sweep }, right = atSpeed { r = sweep },
  }), { slots = { halo = HALO, face = clip.place(face(drawing, traits), { name = "face" }) } })
end

-- The edge is soft because a hard one, once compressed, rules the tail with the rim of every disc.
local DISC = [[
  <radialGradient id="soft"><stop offset=".8" stop-color="$colour"/><stop offset="1" stop-color="$colour" stop-opacity="0"/></radialGradient>
  <circle cx="$centre" cy="$centre" r="$radius" fill="url(#soft)" opacity="$opacity"/>]]

--- A tail is the colour of the head where it joins, and thins to a wisp of mint.
local function disc(index)
  local along = math.max(0, (index - 9) / (DISCS - 10))
  local centre = DISC_PIXELS / 2
  return svg.picture(svg.format(DISC, {
    centre = centre, radius = centre * (1 - 0.45 * along ^ 3),
    colour = palette.mix("ghost", "mint", 0.8 * along), opacity = 1 - 0.6 * along ^ 3,
  }), { resolution = 1, area = { 0, 0, DISC_PIXELS, DISC_PIXELS } })
end

--- Adds the ghosts' clip and the tail's textures to an atlas. With a `file` the clip is written too.
function ghost.addTo(atlas, file)
  local heads = clip.sequence(#names, function(id) return clip.place(head(names[id][1]), { name = "head" }) end)
  atlas.clips, atlas.textures = atlas.clips or {}, atlas.textures or {}
  table.insert(atlas.clips, { prefix = "g", timeline = heads, file = file })
  for index = 0, DISCS - 1 do atlas.textures["t" .. index] = disc(index) end
end

local PORTRAIT_TAIL = [[
  <linearGradient id="wisp" x2="0" y2="1"><stop offset=".4" stop-color="ghost"/><stop offset="1" stop-color="mint"/></linearGradient>
  <path d="M-$half 14C-$half 44 $bend 52 -18 66C14 68 $half 44 $half 14z" fill="url(#wisp)"/>]]
local portraits = {}

--- A ghost upright with a curl of tail, about 100 tall and centred on the origin. Give a `scale` to have
--- it drawn larger without blurring.
function ghost.portrait(id, scale)
  scale = scale or 1
  local key = id .. "*" .. scale
  if not portraits[key] then
    local name = names[id][1]
    local half = TRAITS[name].neck / 2
    local tail = svg.picture(svg.format(PORTRAIT_TAIL, { half = half, bend = 8 - half / 3 }))
    portraits[key] = svg.picture { { svg = ('<g transform="scale(%g) translate(0 -6)">'):format(0.85 * scale) },
                                   tail, headOf(name), { svg = "</g>" } }
  end
  return portraits[key]
end

return ghost
