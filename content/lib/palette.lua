-- The colours that drawings call by name: fill="brass". Each also comes as "brass-dark", for its one
-- shade, and "brass-light", for its one highlight.

local palette = {}

local BASE = {
  ink = "#1d1530", night = "#14163f", dusk = "#46407f", lamp = "#ffd27a",
  cream = "#fff3d6", brass = "#e2a63b", red = "#d9483b", teal = "#2f9c95", plum = "#7b4b94", steel = "#b9c6d6",
  wood = "#a85a35", oak = "#c98a4e", iron = "#565a7a", stone = "#9a94b3", bone = "#efe3c4", glass = "#bfe6f5",
  blue = "#4a7fd6", leaf = "#5fa84e", orange = "#ee8434", pink = "#f29bb0", yellow = "#f7d548",
  maw = "#3a0f2a", white = "#ffffff",
  -- These two belong to the supernatural alone.
  mint = "#8dffc9", ghost = "#e4fff3",
}

--- The colour that lies `share` (0 to 1) of the way from `a` to `b`. Both are names or "#rrggbb".
function palette.mix(a, b, share)
  a, b = palette.colours[a] or a, palette.colours[b] or b
  local mixed = "#"
  for at = 2, 6, 2 do
    local from, to = tonumber(a:sub(at, at + 1), 16), tonumber(b:sub(at, at + 1), 16)
    mixed = mixed .. ("%02x"):format(math.floor(from + (to - from) * share + 0.5))
  end
  return mixed
end

--- Adds a colour with its shade and highlight to a table of colours.
function palette.add(colours, name, colour)
  colours[name] = palette.colours[colour] or colour
  colours[name .. "-dark"] = palette.mix(colour, "#2a1245", 0.28)
  colours[name .. "-light"] = palette.mix(colour, "#fffaf0", 0.4)
end

palette.colours = {}
for name, colour in pairs(BASE) do palette.add(palette.colours, name, colour) end

return palette
