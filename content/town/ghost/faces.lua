-- The face that shows on a possessed object: one for each ghost, and the moods that all ghosts share.

local svg = require "lib.svg"

local drawing = svg.beside(...)

-- In the order of the frames that the game asks for.
local GHOSTS = { "boy", "actor", "pharaoh", "phantom", "captain", "diver", "thief", "nurse", "chef", "clown",
                 "ovrel", "tabbet", "quimb", "zurrow", "yarrix" }
local MOODS = { "squint", "fierce", "gape", "laugh", "dizzy", "sly", "sad" }

local faces = { ghosts = {}, moods = {} }
for number, name in ipairs(GHOSTS) do faces.ghosts[number] = svg.picture(svg.piece(drawing, name)) end
for _, name in ipairs(MOODS) do faces.moods[name] = svg.picture(svg.piece(drawing, name)) end
return faces
