-- The achievements page: ten marks, each locked on frame 1 and unlocked on frame 2.

local clip = require "lib.clip"
local extra = require "screens.common.extra"
local ghost = require "town.ghost.ghost"
local svg = require "lib.svg"
local ui = require "lib.ui"

-- In the order of the game's marks: emblem, colour of the medal, name, and how it is earned.
local ACHIEVEMENTS = {
  { "jamesTheZombieZebra", "leaf-dark", "James the Zombie Zebra", "Raise the museum's zebra from the dead." },
  { "theFriendlyGhost", "plum", "The Friendly Ghost", "Finish with nobody leaping from a window." },
  { "ghostTown", "dusk", "Ghost Town", "Empty the town and bring everyone home." },
  { "grimDetective", "iron", "Grim Detective", "Bring out the detective in the museum." },
  { "nextOfKin", "night", "Next of Kin", "Play as all ten ghosts. Swap in the tower." },
  { "spiritLevel", "blue-dark", "Spirit Level", "Fill the atmosphere of all four buildings." },
  { "theFinalCurtain", "teal-dark", "The Final Curtain", "Send ten people out through the windows." },
  { "nineTenthsOfTheLaw", "wood-dark", "Nine Tenths of the Law", "Possess every object in town." },
  { "massHysteria", "red-dark", "Mass Hysteria", "Have five people freak out at once." },
  { "spiceOfLife", "plum-dark", "Spice of Life", "Use every power and move every mover." },
}

local function small(picture, x, y, s, turn) return clip.place(picture, { x = x, y = y, s = s, r = turn }) end
local function portrait(id, scale, x, y, turn) return small(ghost.portrait(id, scale), x, y, 1, turn) end

-- Those who sit for an emblem, behind what is drawn for it.
local SITTERS = {
  theFriendlyGhost = portrait(1, 0.58, -4, 2, -10),
  nextOfKin = { portrait(6, 0.42, -17, 3, -16), portrait(2, 0.42, 17, 3, 16), portrait(1, 0.52, 0, 4) },
  massHysteria = small(extra.head(1, "freakoutF"), 0, 0, 0.68, -8),
}

local function badges(medal) return svg.load("screens/options/badges.svg", { medal = medal }).pieces end
local shroud = svg.picture('<circle r="39" fill="#2a2150" opacity=".62"/>')

local marks = {}
for number, achievement in ipairs(ACHIEVEMENTS) do
  local emblem, colour, name, how = table.unpack(achievement)
  local pieces = badges(colour)
  local badge = { pieces.medal, SITTERS[emblem] or false, pieces[emblem] or false }
  local mark = clip.timeline {
    { badge, shroud, clip.place(pieces.lock, { x = 24, y = 22 }),
      ui.text(name, 50, -4, { size = 23, colour = ui.MUTED }), ui.text(how, 50, 21, { size = 18, colour = "#9488c4" }) },
    { badge, ui.text(name, 50, -4, { size = 23, colour = "lamp" }), ui.text(how, 50, 21, { size = 18 }) },
  }
  marks[number] = clip.place(mark, { name = "achiev" .. number, x = number <= 5 and -452 or 48, y = (number - 1) % 5 * 81 - 162 })
end
return marks
