-- A fossil shell, supposed to be empty.

local m = require "lib.motion"
local object = require "lib.object"

--- Three toots: keys that go between the poses `rolled` and `blown`.
local function tooting(field, rolled, blown)
  local keys = { { 2, [field] = rolled } }
  for _, at in ipairs { 12, 24, 36 } do
    local toot = { { at - 3 }, { at, [field] = blown, ease = "out" }, { at + 5 }, { at + 8, [field] = rolled } }
    table.move(toot, 1, #toot, #keys + 1, keys)
  end
  keys[#keys + 1] = { 50 }
  return keys
end

return object.define {
  id = 7,
  name = "Ammonite",
  move = { type = "float", strength = 13, sound = "BUBBLES", length = 14,
           play = { shell = m.wave({ r = 10, sx = 1.06 }, 14),
                    bubble = m.spray { from = 1, to = 6, count = 4, x = -50, y = -22, angle = -70, spread = 30, life = 8 } } },
  powers = {
    -- It is its birthday, and the shell was a party blower all along.
    object.power {
      name = "Many returns", level = 10, strength = 43, volume = 26,
      sound = "SQUEAKY STRETCH", strike = 12, length = 52, mood = "laugh",
      play = {
        shell = tooting("sy", 1.12, 0.9), partyHat = m.pop(3, 49), bunting = { m.pop(12, 48), m.wave({ r = 3 }, 12) },
        blower = { m.show(6, 46), tooting("sx", 0.1, 1) },
        curl = { m.pop(4, 48), tooting("x", 0, -114), tooting("s", 1, 0.3), tooting("r", 0, -300) },
        plume = { m.show(12, 17), m.show(24, 29), m.show(36, 41), m.wave({ r = 14 }, 3) },
        confetti = m.spray { from = 12, to = 34, count = 20, x = -170, y = -24, angle = -20, spread = 70, gravity = 0.6,
                             spin = 30 },
      },
    },
    -- The stone flakes off, and it is very much alive: all arms, one eye and plenty of ink.
    object.power {
      name = "Living fossil", level = 65, strength = 75, volume = 67,
      sound = "SQUISHY TENTACLE", strike = 16, length = 60,
      play = {
        shell = { m.shake(2, 15, 3), { { 14, s = 0.85 }, { 53 }, { 58, s = 1, ease = "back" } }, m.hide(16, 52) },
        chip = m.spray { from = 14, count = 12, y = -46, spread = 150, speed = 11, gravity = 1.2, spin = 20, life = 18,
                         floor = 86 },
        -- It comes out a little smaller and to the left of its shelf, which stands against the fossil room's wall.
        living = { m.pop(15, 56), m.at { s = 0.78 },
                   { { 15, x = -66 }, { 22, x = -90, y = -30, r = 10 }, { 30, x = -120, y = -16, r = -10 }, { 33 },
                     { 38, x = -44, y = -50, r = 12, ease = "out" }, { 46 }, { 54, rest = true } } },
        arm = m.copies(6, function(n)
          return { m.at { r = 27 * n - 96 }, function(frame) return { morph = (1 + math.sin(frame / 2 + n * 2)) / 2 } end }
        end),
        pupil = m.sway(18, 50, { x = 6 }, 12),
        blot = m.spray { from = 33, to = 40, count = 9, x = -130, y = -36, angle = -90, spread = 45, speed = 9, size = 1.7,
                         spin = 8 },
      },
    },
  },
}
