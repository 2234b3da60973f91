-- What takes hold of the whole body: the three shocks and the leap from a window.
--
-- Each has tracks (lib/track.lua), measured for an adult: `whole` turns about the hip, `torso` leaves the feet
-- where they are, `head` rides on the torso and `hat` on the head; hands and feet move from where they hang and
-- stand. `alarm` is the first and last frame of the marks round the head.

local frights = {}

local SHOCK_FRAMES = 21

--- A shake of `x` to either side between two frames.
local function quiver(first, last, x)
  return function(frame) return frame >= first and frame <= last and { x = frame % 2 == 0 and x or -x } end
end

--- Circles of `period` frames between two frames.
local function whirl(first, last, radius, period, phase)
  return function(frame)
    local angle = 2 * math.pi * (frame / period + phase)
    return frame >= first and frame <= last and { x = radius * math.cos(angle), y = radius * math.sin(angle) }
  end
end

-- Straight up in the air with all four limbs out; the hat goes higher and lands last.
frights.shocked1 = {
  length = SHOCK_FRAMES, alarm = { 4, 12 },
  whole = { { { 2 }, { 6, y = -40, ease = "out" }, { 11, y = -44 }, { 15, y = 0, ease = "in" } }, quiver(6, 11, 1.5) },
  torso = { { 2, y = 9, sy = 0.88, sx = 1.1 }, { 4, y = -3, sy = 1.16, sx = 0.9 }, { 7, rest = true }, { 14 },
            { 16, y = 12, sy = 0.86, sx = 1.12 }, { 19, rest = true, y = -1 } },
  head = { { 2, y = 3 }, { 5, y = -3, sy = 1.14, r = -8 }, { 12, sy = 1.04 }, { 16, rest = true, y = 4, r = 5 } },
  hat = { { 3 }, { 8, y = -30, r = -18, ease = "out" }, { 15, y = -50, r = 14 }, { 19, rest = true, y = 2, ease = "in" } },
  handFront = { { 2, y = -6 }, { 5, x = -30, y = -54 }, { 12, y = -48 }, { 15, x = -20, y = -58 }, { 18, x = -12, y = -10 } },
  handBack = { { 2, y = -6 }, { 5, x = 24, y = -54 }, { 12, y = -48 }, { 15, x = 18, y = -58 }, { 18, x = 12, y = -10 } },
  footFront = { { 3 }, { 6, x = -22, y = -12, r = 55 }, { 11 }, { 15, rest = true, x = -4 }, { 19 } },
  footBack = { { 3 }, { 6, x = 22, y = -14, r = -45 }, { 11 }, { 15, rest = true, x = 4 }, { 19 } },
}

-- Reels back on one heel with arms whirling, and only just keeps from falling.
frights.shocked2 = {
  length = SHOCK_FRAMES, alarm = { 3, 9 },
  torso = { { 2, r = 6 }, { 5, x = -9, y = 2, r = -26, ease = "out" }, { 9, r = -18 }, { 13, x = -11, r = -30 },
            { 18, x = 2, y = 4, r = 9 } },
  head = { { 3, r = 8 }, { 6, r = -8, sy = 1.1 }, { 13, r = 10, sy = 1 }, { 18, r = 6 } },
  hat = { { 3 }, { 7, x = -8, y = -24, r = -35, ease = "out" }, { 14, x = 4, y = -28, r = 20 }, { 19, rest = true, ease = "in" } },
  handFront = { { { 4, x = -24, y = -38 }, { 15 } }, whirl(4, 15, 13, 6, 0) },
  handBack = { { { 4, x = 20, y = -34 }, { 15 } }, whirl(4, 15, 13, 6, 0.5) },
  footFront = { { 2 }, { 5, r = -22, y = -1 }, { 14 }, { 17, rest = true } },
  footBack = { { 2 }, { 5, x = 20, y = -30, r = -70, ease = "out" }, { 9, y = -22 }, { 13, x = 18, y = -36 }, { 18, rest = true, ease = "in" } },
}

-- Goes stiff as a post, then ducks so fast that the hat is left in the air.
frights.shocked3 = {
  length = SHOCK_FRAMES, alarm = { 2, 6 },
  whole = quiver(8, 17, 1.4),
  torso = { { 3, y = -8, sy = 1.2, sx = 0.86, ease = "out" }, { 5 }, { 8, x = -5, y = 19, r = 12, sy = 0.8, sx = 1.14, ease = "in" }, { 17 } },
  head = { { 3, sy = 1.16, sx = 0.92 }, { 5 }, { 8, rest = true, y = 8, r = 4, sy = 0.94, ease = "in" }, { 17 } },
  hat = { { 3, y = -12 }, { 5, y = -14 }, { 8, x = -14, y = -62, r = -16, ease = "in" }, { 11, r = -4 }, { 16, rest = true, y = 3, ease = "in" } },
  handFront = { { 3, x = -14, y = -2 }, { 5 }, { 8, x = -14, y = -56 }, { 17 } },
  handBack = { { 3, x = 8, y = -2 }, { 5 }, { 8, x = 14, y = -56 }, { 17 } },
  footFront = { { 3, y = -5, r = 30 }, { 5 }, { 8, rest = true, x = -6 }, { 17 } },
  footBack = { { 3, y = -5, r = 30 }, { 5 }, { 8, rest = true, x = 4 }, { 17 } },
}

-- A dive through the window, a moment's running on thin air, and the drop, which ends in a puff of dust.
-- The game takes the person away in frame 23; the frames after it keep a late step from starting over.
frights.jump = {
  length = 26, alarm = { 11, 14 }, airborne = 3, plummet = { 17, 19 },
  puff = { { 18, s = 0.5 }, { 19, s = 1.25 }, { 20, s = 1.4, r = 8 }, { 21, s = 1.1, r = 16 }, { 22, s = 0.55, r = 26 } },
  vanish = 20,
  whole = { { 2 }, { 5, x = 36, y = -62, r = 68, ease = "linear" }, { 8, x = 104, y = -72, r = 80, ease = "linear" },
            { 11, x = 142, y = -58, r = -6, ease = "out" }, { 15, x = 146, y = -56, r = 4 }, { 19, y = 70, r = 0, sy = 1.2, sx = 0.8, s = 0.7, ease = "in" } },
  torso = { { 2, y = 12, r = 18, sy = 0.9 }, { 4, rest = true, sy = 1.1 }, { 10, rest = true } },
  head = { { 5, r = -25 }, { 9 }, { 12, r = 0 }, { 14, r = 24 }, { 17, r = -14, sy = 1.15 } },
  hat = { { 9 }, { 12, y = -14, r = -14 }, { 15, y = -8, r = 6 }, { 19, y = -130, r = -20, ease = "in" } },
  handFront = { { { 2, x = -22, y = -12 }, { 5, x = -16, y = -4 }, { 8 }, { 11, x = -28, y = -40 }, { 15 }, { 17, x = -18, y = -72 } }, whirl(10, 15, 10, 4, 0) },
  handBack = { { { 2, x = -22, y = -6 }, { 5, x = 12, y = -72 }, { 8 }, { 11, x = 22, y = -40 }, { 15 }, { 17, x = 14, y = -72 } }, whirl(10, 15, 10, 4, 0.5) },
  footFront = { { { 2 }, { 5, x = -4, r = 70 }, { 8 }, { 10, x = 6, y = -10, r = 10 }, { 15 }, { 17, x = 2, y = 0, r = 60 } }, whirl(9, 15, 14, 4, 0) },
  footBack = { { { 2 }, { 5, x = -14, y = -8, r = 80 }, { 8 }, { 10, x = -4, y = -10, r = 10 }, { 15 }, { 17, y = 0, r = 60 } }, whirl(9, 15, 14, 4, 0.5) },
}

return frights
