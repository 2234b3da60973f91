-- The people and the ghosts, who are seen in every building.

local ghost = require "town.ghost.ghost"

local atlas = { file = "town/peopleghosts/peopleghosts", textures = {},
                clips = { { prefix = "p", timeline = require "town.people.people", file = "town/people/people.amf" } } }
ghost.addTo(atlas, "town/ghost/ghost.amf")
return atlas
