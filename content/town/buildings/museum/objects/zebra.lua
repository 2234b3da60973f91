-- A stuffed zebra, standing proud on its plinth.

local m = require "lib.motion"
local object = require "lib.object"

-- The stripes slide down off its body one after another, front first: at the strike they all hang
-- half off its belly, and then they drop round the hooves.
local function slipping(n)
  return { { 2 + n // 2 }, { 10, x = (n - 3) * 3, y = 50 - n * 5, r = n % 2 * 12 - 6 },
           { 14 + n, x = (n - 3) * 6, y = 78 - n % 2 * 8, r = 70 + n % 2 * 20, ease = "in" }, { 34 + n },
           { 40 + n, rest = true, ease = "back" } }
end

return object.define {
  id = 15,
  name = "Stuffed zebra",
  powers = {
    -- Its stripes drop off, and show what it wears underneath.
    object.power {
      name = "Strip stripes", level = 0, strength = 31, volume = 19, sound = "WHISTLE DIP", strike = 10, length = 50,
      mood = "gape",
      play = {
        beast = m.shake(2, 10),
        stripe1 = slipping(1), stripe2 = slipping(2), stripe3 = slipping(3), stripe4 = slipping(4), stripe5 = slipping(5),
        shorts = m.pop(4, 42), blush = m.pop(7, 42),
        -- It hangs its head and crosses its hind legs, mortified.
        neck = { { 4 }, { 10, r = 46 }, { 36 } }, leg = { { 4 }, { 10, r = -14 }, { 38 } },
        farLeg = { { 4 }, { 10, r = 18 }, { 38 } },
      },
    },
    -- Two hands play its side like a piano.
    object.power {
      name = "Black & white", level = 25, strength = 55, volume = 49, sound = "PIANO SCALE", strike = 12, length = 52,
      mood = "laugh",
      play = {
        keyboard = m.pop(4, 47),
        face = { { 6, x = -14, y = -80 }, { 44 } },
        hand = m.copies(2, function(n)
          return { m.pop(6, 46), m.at { x = 50 * n - 82, y = 8 }, m.sway(10, 44, { y = 9 }, 4, n / 2),
                   m.sway(10, 44, { x = 18 }, 17) }
        end),
        head = m.sway(12, 46, { r = 14 }, 8), tail = m.sway(12, 46, { r = 40 }, 8), leg = m.sway(12, 46, { r = -12 }, 8),
        note = m.spray { from = 12, to = 36, count = 9, x = -20, y = -140, speed = 6, spread = 45 },
      },
    },
    -- It keels over and is buried. Lightning strikes the grave, and James comes back up, not quite himself.
    object.power {
      name = "Rise again", level = 60, strength = 88, volume = 77,
      sound = "HORSE NEIGH", strike = 34, length = 90,
      play = {
        beast = { { { 4, y = -20 }, { 9, sy = -0.9, y = -112, ease = "in" }, { 12 }, { 18, sy = -0.1, y = -14, sx = 0.7 }, { 82 },
                    { 83, sy = 0.3, y = 0, ease = "snap" }, { 89, rest = true, ease = "back" } }, m.hide(18, 82) },
        neck = { { 4 }, { 9, r = 70 }, { 82 } },
        grave = { m.pop(10, 86), m.at { y = -13, sx = 0.88 }, m.shake(22, 34, 3), { { 33 }, { 37, sy = 0.55, sx = 1.1 }, { 76 }, { 80, sy = 1 } } },
        daisy = { m.pop(14, 42), m.throw(35, 42, { x = 70, y = -60, r = 200 }) },
        tombstone = { m.pop(12, 86), { { 33 }, { 37, r = -9, ease = "back" }, { 78 } } }, postscript = m.pop(38, 82),
        lightning = m.blink(19, 25, 2),
        hoof = { m.pop(24, 32), m.sway(25, 32, { r = 16 }, 5) },
        zombie = { m.show(33, 81), m.sway(42, 76, { r = 6 }, 16),
                   { { 32, s = 0.4 }, { 36, s = 0.98, y = -12, r = -12, ease = "back" }, { 43, s = 0.95, y = 0, r = 0 },
                     { 62, x = 56, y = 10 }, { 74 }, { 81, x = 0, y = 0, sy = 0.1, r = -20, ease = "in" } } },
        step = m.sway(42, 72, { r = 28 }, 16), farStep = m.sway(42, 72, { r = -28 }, 16),
        reach = m.sway(34, 76, { r = 16 }, 8), farReach = m.sway(34, 76, { r = -16 }, 8), zombieTail = m.wave({ r = 20 }, 9),
        -- Its head comes off in mid-stride, and it has to catch it.
        skull = { { 33 }, { 37, r = -28, ease = "back" }, { 46 }, { 52, r = 14 }, { 58, x = 84, y = 26, r = 20, ease = "in" },
                    { 64 }, { 68, x = 30, y = -14, r = -160, ease = "linear" }, { 73, x = 0, y = 0, r = -360, ease = "out" },
                    { 74, r = 0, ease = "snap" } },
        jaw = { { { 33 }, { 36, r = 30 }, { 76 } }, m.sway(36, 76, { r = 10 }, 4) },
        tongue = m.wave({ r = 20 }, 6), stare = m.spin(36, 76, 4, "linear"),
        clod = m.spray { from = 32, count = 8, y = -44, spread = 150, speed = 16, size = 1.5, gravity = 1.3, life = 20, spin = 20,
                         floor = -18 },
        fly = m.orbit { from = 40, to = 78, count = 3, x = 30, y = -220, rx = 90, period = 13 },
      },
    },
  },
}
