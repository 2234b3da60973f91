-- The ending: a card of results for each building, its picture, the mount round both, and the wipe.

local clip = require "lib.clip"
local results = require "screens.common.results"
local svg = require "lib.svg"
local ui = require "lib.ui"

local BUILDINGS = {
  { "The Museum", "Nothing stirs but the dust." }, { "The Hospital", "Everyone felt well enough to run." },
  { "The Theatre", "Exit, the entire audience." }, { "The Ship", "All ashore, and in a hurry." },
}

local ROW_WIDTH = 336

local heading = clip.sequence(#BUILDINGS, function(number)
  return { ui.text(BUILDINGS[number][1], 0, -216, { font = "title", size = 48, colour = "lamp", align = "middle" }),
           ui.text(BUILDINGS[number][2], 0, -178, { size = 19, colour = ui.MUTED, align = "middle" }) }
end)

-- The game stretches the bar from its left end; it is drawn full.
local bar = svg.picture(('<rect width="%g" height="12" rx="6" fill="mint"/>'):format(ROW_WIDTH - 140), { area = { 0, 0, ROW_WIDTH - 140, 12 } })

local card = clip.group {
  ui.panel(400, 590), clip.place(heading, { name = "building" }),
  clip.place(results.rows(ROW_WIDTH), { y = -122 }),
  ui.text("Atmosphere", -ROW_WIDTH / 2, 100, { size = 21 }),
  clip.place(ui.plate(ROW_WIDTH - 132, 20, "ink"), { x = 68, y = 93 }),
  clip.place(bar, { name = "bar", x = 138 - ROW_WIDTH / 2, y = 87 }),
  clip.place(results.rank(36), { y = 172 }),
}

local textures = ui.withIris {
  -- The dark mount all round the picture.
  blackbar = svg.picture([[
    <path d="M0 0h1280v720H0zM66 42q-24 0-24 24v588q0 24 24 24h1148q24 0 24-24V66q0-24-24-24z" fill="ink" fill-rule="evenodd"/>
    <rect x="42" y="42" width="1196" height="636" rx="24" fill="none" stroke="brass-dark" stroke-width="4"/>]],
    { area = { 0, 0, 1280, 720 }, resolution = 1 }),
  -- Three times as wide in the game, where its solid middle just covers the view.
  wipe = svg.picture([[
    <linearGradient id="edges">
      <stop stop-color="ink" stop-opacity="0"/><stop offset=".16" stop-color="ink"/>
      <stop offset=".84" stop-color="ink"/><stop offset="1" stop-color="ink" stop-opacity="0"/>
    </linearGradient>
    <rect width="640" height="12" fill="url(#edges)"/>]], { area = { 0, 0, 640, 12 }, resolution = 1 }),
}
for name, picture in pairs(require "screens.ending.views") do textures[name] = picture end

return {
  file = "screens/ending/ending",
  clips = { { prefix = "end", timeline = card, file = "screens/ending/ending.amf" } },
  textures = textures,
}
