-- The people and the ghosts, who are seen in every building.

local ghost = require "town.ghost.ghost"

local atlas = { file = "town/peopleghosts/peopleghosts", clips = {}, textures = {} }
ghost.addTo(atlas, "town/ghost/ghost.amf")
return atlas
