-- Doors opening and closing, three ways each. They are heard often, so they stay below the scares.
require "sound.lib.kit"

local doors = require("sound.lib.family").new("sfx/doors", { loudness = -21 })

local function latch(pitch)
  return mix { { 0, 0.7, strike("metal", pitch * 1.4, 0.04) }, { 0.045, 1, strike("metal", pitch, 0.07) } }
end

local function woodShut(pitch)
  return mix { { 0, 1, strike("wood", pitch, 0.2) }, { 0, 0.8, thud(pitch * 0.6, 0.18) } }
end

local function metalShut(pitch, ring)
  return mix { { 0, 1, strike("tin", pitch, ring) }, { 0, 0.9, thud(95, 0.2) } }
end

local function wheel(seconds, rate)
  return pulses(seconds, rate, 0.15):through("metal", 760, 0.06)
end

local function seal(pitch)
  return mix { { 0, 1, strike("metal", pitch, 0.7) }, { 0, 1, thud(70, 0.3) } }
end

local ways = {
  WoodDoorOpen = {
    function() return { { 0, 1, latch(900) }, { 0.1, 0.7, creak(0.45, { 50, 130, 170 }, "wood", 400) } } end,
    function() return { { 0, 0.9, strike("wood", 260, 0.1) }, { 0.06, 0.5, squeak(0.3, { 620, 880, 800 }) }, { 0.05, 0.3, whoosh(0.4, 400) } } end,
    function() return { { 0, 0.8, rattle(0.14, 45, "metal", 800, 1400, 0.05) }, { 0.16, 0.8, creak(0.5, { 85, 40, 20 }, "wood", 310) } } end,
  },
  WoodDoorClose = {
    function() return { { 0, 0.3, whoosh(0.2, 350) }, { 0.17, 1, woodShut(150) }, { 0.18, 0.5, latch(950) } } end,
    function() return { { 0, 0.45, creak(0.22, { 150, 70 }, "wood", 420) }, { 0.22, 1, woodShut(185) } } end,
    function() return { { 0, 0.2, squeak(0.15, { 800, 600 }) }, { 0.16, 1, woodShut(130) }, { 0.29, 0.4, woodShut(140) }, { 0.3, 0.3, latch(1100) } } end,
  },
  MetalDoorOpen = {
    function() return { { 0, 1, strike("tin", 330, 0.2) }, { 0.05, 0.6, latch(640) }, { 0.12, 0.4, squeak(0.35, { 1100, 1500 }) } } end,
    function() return { { 0, 1, latch(480) }, { 0.08, 0.35, hiss(0.45, 2600) }, { 0.1, 0.3, whoosh(0.4, 300) } } end,
    function() return { { 0, 0.9, strike("metal", 270, 0.3) }, { 0.07, 0.6, creak(0.45, { 70, 210, 160 }, "metal", 620) } } end,
  },
  MetalDoorClose = {
    function() return { { 0, 0.25, hiss(0.22, 2400) }, { 0.2, 1, metalShut(190, 0.45) }, { 0.22, 0.4, latch(700) } } end,
    function() return { { 0, 0.3, squeak(0.18, { 1400, 1000 }) }, { 0.19, 1, metalShut(245, 0.3) } } end,
    function() return { { 0, 0.3, whoosh(0.16, 300) }, { 0.12, 1, bounce(3, 0.17, function() return metalShut(160, 0.25) end) } } end,
  },
  HatchOpen = {
    function() return { { 0, 0.8, wheel(0.25, 26) }, { 0.27, 1, strike("metal", 200, 0.35) }, { 0.3, 0.3, hiss(0.3, 3800) } } end,
    function() return { { 0, 1, strike("metal", 240, 0.25) }, { 0.08, 0.7, creak(0.55, { 35, 80, 110 }, "metal", 280) } } end,
    function() return { { 0, 0.6, squeak(0.16, { 500, 700 }) }, { 0.17, 1, latch(330) }, { 0.22, 0.7, bubble(190) } } end,
  },
  HatchClose = {
    function() return { { 0, 0.25, whoosh(0.15, 260) }, { 0.13, 1, seal(125) }, { 0.35, 0.4, wheel(0.25, 22) } } end,
    function() return { { 0, 0.4, creak(0.22, { 100, 45 }, "metal", 300) }, { 0.22, 1, seal(150) } } end,
    function() return { { 0, 0.25, squeak(0.12, { 650, 450 }) }, { 0.13, 1, seal(105) }, { 0.17, 0.2, hiss(0.3, 3000) }, { 0.42, 0.5, latch(380) } } end,
  },
}

for name, variants in pairs(ways) do
  for number, layers in ipairs(variants) do
    doors:sound(name .. number, function() return mix(layers()):room(0.5) end)
  end
end

return doors
