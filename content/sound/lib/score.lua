-- Scores as text, played on the sound font's instruments.
--
-- A tune is notes and bars:  "d5/8 r a4 r d5' e5' f5/4 | a5/2. f4+a4+d5/4! |"
-- A note is a letter, # or b, and an octave (c4 is middle C); r is a rest and + makes a chord. /8 is an
-- eighth and holds until the next value; a dot adds half. ' is short, ! is accented. Bars are checked.
--
-- A figure is a bar or two that is played over and over along a chart of chords such as "Dm | Gm A7".
-- In place of notes it has R, T, F and O for the chord's root, third, fifth and octave, L for the fifth
-- below, X for the whole chord, and 1 to 9 for the chord's notes counted up from the part's lowest note.
local score = {}

local programs = {
  piano = 0, ["honky-tonk"] = 3, ["electric piano"] = 4, harpsichord = 6, clavinet = 7, celesta = 8,
  glockenspiel = 9, ["music box"] = 10, vibraphone = 11, marimba = 12, xylophone = 13, ["tubular bells"] = 14,
  ["drawbar organ"] = 16, ["church organ"] = 19, accordion = 21, guitar = 24, ["upright bass"] = 32,
  ["slap bass"] = 36, violin = 40, cello = 42, contrabass = 43, ["tremolo strings"] = 44, pizzicato = 45,
  harp = 46, timpani = 47, strings = 48, choir = 52, oohs = 53, trumpet = 56, trombone = 57, tuba = 58,
  ["muted trumpet"] = 59, horn = 60, brass = 61, oboe = 68, ["cor anglais"] = 69, bassoon = 70, clarinet = 71,
  piccolo = 72, flute = 73, ocarina = 79, banjo = 105, koto = 107, kalimba = 108, fiddle = 110,
}

local drumKeys = {
  kick = 36, rim = 37, snare = 38, clap = 39, hat = 42, pedal = 44, ["open hat"] = 46, crash = 49, ride = 51,
  tambourine = 54, ["high bongo"] = 60, ["low bongo"] = 61, conga = 64, shaker = 70, claves = 75, tick = 76,
  tock = 77, triangle = 81, castanets = 85,
}

local steps = { c = 0, d = 2, e = 4, f = 5, g = 7, a = 9, b = 11 }
local accidentals = { [""] = 0, ["#"] = 1, b = -1 }
local qualities = { [""] = { 0, 4, 7 }, m = { 0, 3, 7 }, ["7"] = { 0, 4, 7, 10 }, m7 = { 0, 3, 7, 10 } }

local function keyOf(name)
  local letter, accidental, octave = name:match("^([a-g])([#b]?)(%d)$")
  if not letter then error("not a note: " .. name) end
  return 12 * (octave + 1) + steps[letter] + accidentals[accidental]
end

-- The events of a text, timed in beats, and its length.
local function parse(text, beatsInBar)
  local events, beat, value, bars = {}, 0, 1, 0
  for token in text:gmatch("%S+") do
    if token == "|" then
      bars = bars + 1
      if beatsInBar and math.abs(beat - bars * beatsInBar) > 1e-6 then
        error(("bar %d has %g beats"):format(bars, beat - (bars - 1) * beatsInBar))
      end
    else
      local name, division, dot, marks = token:match("^([^/'!]+)/?(%d*)(%.?)(['!]*)$")
      if not name then error("cannot read " .. token) end
      if division ~= "" then value = 4 / division * (dot == "." and 1.5 or 1) end
      if name ~= "r" then
        events[#events + 1] = { beat = beat, value = value, name = name, short = marks:find("'"), accent = marks:find("!") }
      end
      beat = beat + value
    end
  end
  return events, beat
end

-- The chords of a chart with the beat on which each starts, and its length.
local function parseChart(chart, beatsInBar)
  local chords, beat = {}, 0
  for bar in chart:gmatch("[^|]*[^|%s][^|]*") do
    local _, count = bar:gsub("%S+", "")
    for letter, accidental, quality in bar:gmatch("(%u)([#b]?)(%S*)") do
      local intervals = qualities[quality] or error("unknown chord in " .. bar)
      chords[#chords + 1] = { beat = beat, root = steps[letter:lower()] + accidentals[accidental], intervals = intervals }
      beat = beat + beatsInBar / count
    end
  end
  return chords, beat
end

local function chordKeys(chord, symbol, lowest)
  local root = lowest + (chord.root - lowest) % 12
  local interval = ({ R = 0, T = chord.intervals[2], F = 7, O = 12, L = -5 })[symbol]
  if interval then return { root + interval } end
  local ladder = {}
  for key = lowest, lowest + 36 do
    for _, step in ipairs(chord.intervals) do
      if (key - root) % 12 == step then ladder[#ladder + 1] = key end
    end
  end
  if symbol == "X" then return { table.unpack(ladder, 1, #chord.intervals) } end
  return { ladder[tonumber(symbol)] or error("cannot read " .. symbol) }
end

-- One instrument's notes. Its methods take the bar to start in, counted from 1, and return the part.
local Part = {}
Part.__index = Part

local function addNote(part, beat, event, key, options)
  local piece = part.piece
  local function secondsAt(at)
    -- Swing moves the eighth between two beats later.
    local within = at % 1
    return (at + piece.swing * math.min(within, 1 - within)) * 60 / piece.tempo
  end
  local start = secondsAt(beat)
  local length = (secondsAt(beat + event.value) - start) * ((event.short or options.short) and 0.5 or 0.95)
  local velocity = (options.velocity or 86) + (event.accent and 22 or 0) + (beat % 1 == 0 and 4 or -4) + random(-5, 5)
  table.insert(part.notes, { start + random(0, 0.006), length, key + 12 * (options.octave or 0), velocity })
end

-- Options, here and below: `octave` shifts, `short` shortens every note, `velocity` is 1 to 127.
function Part:tune(bar, text, options)
  local beatsInBar = self.piece.beatsInBar
  for _, event in ipairs((parse(text, beatsInBar))) do
    for name in event.name:gmatch("[^+]+") do
      addNote(self, (bar - 1) * (beatsInBar or 0) + event.beat, event, keyOf(name), options or {})
    end
  end
  return self
end

function Part:figure(bar, chart, text, lowest, options)
  local beatsInBar = self.piece.beatsInBar
  local chords, length = parseChart(chart, beatsInBar)
  local events, period = parse(text .. " |", nil)
  if period % beatsInBar > 1e-6 and beatsInBar % period > 1e-6 then error("the figure does not fit the bar") end
  local current = 1
  for from = 0, length - 1e-6, period do
    for _, event in ipairs(events) do
      local beat = from + event.beat
      while chords[current + 1] and chords[current + 1].beat <= beat + 1e-6 do current = current + 1 end
      for _, key in ipairs(beat < length and chordKeys(chords[current], event.name, keyOf(lowest)) or {}) do
        addNote(self, (bar - 1) * beatsInBar + beat, event, key, options or {})
      end
    end
  end
  return self
end

-- For the instrument "drums": one bar of each drum as even steps. X is loud, x plain, o soft, . silent.
function Part:beat(firstBar, lastBar, patterns)
  local beatsInBar = self.piece.beatsInBar
  for drum, pattern in pairs(patterns) do
    local key, value = drumKeys[drum] or error("no drum called " .. drum), beatsInBar / #pattern
    for bar = firstBar, lastBar do
      for step, hit in pattern:gmatch("()([Xxo])") do
        local velocity = ({ X = 108, x = 84, o = 58 })[hit]
        addNote(self, (bar - 1) * beatsInBar + (step - 1) * value, { value = value }, key, { velocity = velocity })
      end
    end
  end
  return self
end

function Part:wave()
  if self.instrument == "drums" then return sampled(0, self.notes, true) end
  return sampled(programs[self.instrument] or error("no instrument called " .. self.instrument), self.notes)
end

local Piece = {}
Piece.__index = Piece

-- Settings: `tempo` in quarter notes a minute, `beatsInBar`, and `swing` from 0 to a third.
function score.piece(settings)
  return setmetatable({ tempo = settings.tempo, beatsInBar = settings.beatsInBar, swing = settings.swing or 0, parts = {} }, Piece)
end

-- `level` is the part's loudness in dB beside the others, whatever the font makes of the instrument.
-- `pan` runs from -1, left, to 1.
function Piece:part(instrument, level, pan)
  local part = setmetatable({ piece = self, instrument = instrument, level = level, pan = pan or 0, notes = {} }, Part)
  table.insert(self.parts, part)
  return part
end

local function levelled(wave, level)
  return 10 ^ ((level - wave:loudness()) / 20)
end

-- Left and right, in a hall that rings for `decay` seconds, `wet` dB beside the players.
function Piece:perform(decay, wet)
  local sides, middle = { {}, {} }, {}
  for i, part in ipairs(self.parts) do
    local wave = part:wave()
    local gain, angle = levelled(wave, part.level - 30), (part.pan + 1) * math.pi / 4
    sides[1][i], sides[2][i] = { 0, gain * math.cos(angle), wave }, { 0, gain * math.sin(angle), wave }
    middle[i] = { 0, gain * math.sqrt(0.5), wave }
  end
  local send = sum(middle):highpass(220)
  for _, side in ipairs(sides) do
    local hall = send:reverberation(decay)
    table.insert(side, { 0.02, levelled(hall, send:loudness() + wet), hall })
  end
  return sum(sides[1]), sum(sides[2])
end

-- A phrase on one instrument as a single wave, for use in an effect.
function score.play(instrument, tempo, text)
  return score.piece({ tempo = tempo }):part(instrument):tune(1, text, { velocity = 100 }):wave()
end

-- The same for one bar of drums that lasts `seconds`.
function score.drums(seconds, patterns)
  return score.piece({ tempo = 60 / seconds, beatsInBar = 1 }):part("drums"):beat(1, 1, patterns):wave()
end

return score
