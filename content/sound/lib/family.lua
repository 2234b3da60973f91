-- A family is a file's worth of sounds that share an asset folder and a loudness.
local Family = {}
Family.__index = Family

local module = {}

-- Options: `loudness` in LUFS; `seamless` if loops keep their ends unfaded; `cost` in seconds of baking.
function module.new(folder, options)
  return setmetatable({ folder = folder, options = options or {}, recipes = {} }, Family)
end

local function add(family, name, recipe)
  local id = family.folder .. "/" .. name
  if family.recipes[id] then error("there is already a sound " .. id, 3) end
  recipe.id, recipe.where = id, here(3)
  recipe.cost = family.options.cost or 0.1
  recipe.loudness = recipe.loudness or family.options.loudness or -18
  recipe.seamless = family.options.seamless
  family.recipes[id] = recipe
end

-- `make` returns a wave, or two for left and right.
function Family:sound(name, make, loudness)
  add(self, name, { make = make, loudness = loudness })
end

-- A sound that repeats every `seconds`: whatever rings on past the end is laid over the start.
function Family:loop(name, seconds, make, loudness)
  add(self, name, { make = make, loudness = loudness, repeats = seconds })
end

-- The two functions that the bake calls.

function module.list(file)
  local list = {}
  for _, recipe in pairs(require(file).recipes) do list[#list + 1] = recipe end
  return list
end

function module.render(file, id)
  local recipe = require(file).recipes[id]
  recipe.channels = { recipe.make(recipe.repeats) }
  if recipe.repeats then
    for i, wave in ipairs(recipe.channels) do recipe.channels[i] = wave:wrap(recipe.repeats) end
  end
  return recipe
end

return module
