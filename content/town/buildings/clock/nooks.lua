-- Each ghost's nook and its bell in the belfry, and the dust that lies on both while the ghost is away.
-- x is measured from the tower's axis.

local clip = require "lib.clip"
local svg = require "lib.svg"

local SCRIPT = ...

-- The nook lies where the game has the ghost circle; `colour` is its bell's ribbon.
local NOOKS = {
  { "boy", "Qel", x = 0, y = -1244, wall = "#3f7a80", colour = "teal" },
  { "captain", "Captain", x = 172, y = -1220, wall = "#35518f", colour = "blue" },
  { "thief", "Thief", x = 314, y = -1041, wall = "#55507f", colour = "stone" },
  { "diver", "Diver", x = 282, y = -835, wall = "#2a6f8f", colour = "glass" },
  { "phantom", "Phantom", x = 177, y = -666, wall = "#493a80", colour = "plum" },
  { "pharaoh", "Pharaoh", x = 0, y = -612, wall = "#9a6c44", colour = "yellow" },
  { "actor", "Actor", x = -177, y = -666, wall = "#5f3568", colour = "pink" },
  { "clown", "Clown", x = -282, y = -835, wall = "#a04a52", colour = "orange" },
  { "chef", "Chef", x = -314, y = -1041, wall = "#8a5a48", colour = "red" },
  { "nurse", "Nurse", x = -172, y = -1220, wall = "#5a8577", colour = "cream" },
}

local ARCH, UPPER_BEAM, LOWER_BEAM = 132, -1598, -1512

--- Two bells hang in each of the belfry's five arches, the larger below.
local function bellPlace(number)
  local arch, upper = (number + 1) % 5 - 2, number > 5
  return { x = arch * ARCH, y = upper and UPPER_BEAM or LOWER_BEAM, s = (upper and 0.72 or 1) - 0.06 * math.abs(arch) }
end

local shared = svg.beside(SCRIPT, { wall = "ink", ribbon = "ink" }).pieces
local homes, dust, plaques = {}, {}, {}
for number, nook in ipairs(NOOKS) do
  local pieces = svg.beside(SCRIPT, { wall = nook.wall, ribbon = nook.colour }).pieces
  local centre, bell, mirror = { x = nook.x, y = nook.y }, bellPlace(number), number % 2 == 0 and -1 or 1
  homes[number] = {
    clip.place(svg.picture { pieces.alcove, pieces[nook[1]], pieces.frame }, centre),
    clip.place(pieces.bell, bell),
  }
  local sheet = clip.place(shared["dust" .. number % 3 + 1], { x = nook.x, y = nook.y, sx = mirror })
  dust[number] = clip.place({ sheet, clip.place(shared.bellDust, bell) }, { name = "$" .. nook[1] .. "Dust" })
  plaques[number] = clip.place({ shared.plaque, clip.place(svg.text(nook[2], { size = 17, colour = "ink", align = "middle" }), { y = 77 }) }, centre)
end

return { homes, dust, plaques }
