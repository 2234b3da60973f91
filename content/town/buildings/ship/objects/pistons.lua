-- The twin pistons that turn the screw.

local m = require "lib.motion"
local object = require "lib.object"
local p = require "town.buildings.ship.poses"

--- A piston's pose when it is `out` of its cylinder; `side` is -1 to port and 1 to starboard.
local function stroke(side, out) return { x = 0.6 * side * out, y = -0.8 * out } end

--- Comes round by `reach` degrees at frame `at`, and goes up in triumph at the end.
local function swing(side, at, reach)
  return { { at - 4, r = -16 * side }, { at, r = reach * side, s = 1.0, ease = "in" }, { at + 4 }, { at + 9, rest = true },
           { 39 }, { 43, r = -16 * side, ease = "back" }, { 52 } }
end

--- The nuts that they juggle between frames `from` and `to`: each goes up from the port piston's cap in a
--- high arc to the starboard one, and back low behind the engine, a third of a throw after the one before.
local function juggle(from, to, count)
  return m.copies(count, function(number)
    return function(frame)
      if frame < from or frame > to then return end
      local share, grown = ((frame - from) / 15 + number / count) % 1, math.min(1, (frame - from + 1) / 4, (to - frame + 1) / 4)
      if share < 0.72 then
        local t = share / 0.72
        return { show = true, x = -76 + 152 * t, y = -172 - 4 * 78 * t * (1 - t), r = 300 * t, s = 1.35 * grown }
      end
      return { show = true, x = 76 - 152 * (share - 0.72) / 0.28, y = -150, z = -1, s = 1.35 * grown }
    end
  end)
end

return object.define {
  id = 133,
  name = "Pistons",
  powers = {
    -- They race until the governor flies off, and juggle the nuts that they shake loose.
    object.power {
      name = "Full ahead", level = 10, strength = 41, volume = 41, sound = "ELECTRIC PUMP", strike = 12, length = 54,
      mood = "laugh",
      play = {
        portRam = m.sway(3, 50, stroke(-1, 22), 6), starboardRam = m.sway(3, 50, stroke(1, -22), 6),
        flywheel = m.spin(2, 52, 5), engine = { m.squash(12, 0.1), m.sway(12, 46, { r = 7 }, 6) },
        bed = m.sway(12, 46, { skew = 6 }, 6),
        governor = { { 7 }, { 14, y = -56, s = 1.4, ease = "out" }, { 42 }, { 49, rest = true, ease = "in" } },
        weights = { p.drift(3, 12, 42, { sx = 1.7, sy = 0.5 }), m.sway(6, 46, { sx = 0.4 }, 4) },
        nut = juggle(7, 50, 3),
        puff = m.spray { from = 9, to = 38, count = 6, y = -130, spread = 130, speed = 12, life = 9, size = 1.1 },
      },
    },
    -- The engine gets up off its bed in shorts and gloves, throws a left and a right, and takes the belt.
    object.power {
      name = "Old one-two", level = 50, strength = 71, volume = 59, sound = "SANDBAG HIT", strike = 18, length = 60,
      play = {
        all = { p.drift(2, 7, 52, { y = -44 }), m.hop(7, 17, 10, 2), m.hop(40, 52, 12, 2),
                { { 15 }, { 18, x = 6, ease = "in" }, { 26 }, { 29, x = 10, ease = "in" }, { 38, x = 0 } } },
        legs = { p.pair, p.emerge(5, 53, { sy = 0.2 }), m.sway(7, 52, { sx = 1.14 }, 6) },
        portGlove = m.pop(4, 56), starboardGlove = m.pop(6, 56), flywheel = m.spin(2, 56, 3), belt = m.pop(40, 56),
        -- The left is thrown high, over the oil can on its shelf.
        port = swing(-1, 18, 14), starboard = swing(1, 29, 30),
        portRam = p.hold(17, 22, stroke(-1, 24), stroke(-1, -14)), starboardRam = p.hold(28, 33, stroke(1, 34), stroke(1, -14)),
        star = { copies = { m.spray { from = 17, count = 5, x = -150, y = -216, spread = 180 },
                            m.spray { from = 28, count = 5, x = 190, y = -190, spread = 180 } } },
      },
    },
  },
}
