/*
 * Gives recipes their Lua vocabulary: global functions that make waves, and operators and methods
 * on the waves themselves. Each binding reads its arguments from the Lua stack, calls the C++
 * synthesis code and pushes one new wave or number, leaving its operands untouched. Whatever needs
 * chance draws from one Dice, which the functions carry as an upvalue, so the order of calls in a
 * recipe decides what each one draws.
 */
#include "bake/sound/SynthLibrary.h"

#include "bake/sound/Filters.h"
#include "bake/sound/Generators.h"
#include "bake/sound/LuaWave.h"
#include "bake/sound/Mastering.h"
#include "bake/sound/Sampler.h"
#include "bake/sound/Singer.h"
#include "bake/sound/Speech.h"
#include "platform/core/Error.h"

#include <lauxlib.h>
#include <lua.h>

namespace qel::bake {

namespace {

// Works only in functions registered with the dice as their first upvalue, as openSynthLibrary
// does. Only the pointer is held, so the dice must outlive the calls.
Dice& diceOf(lua_State* lua) {
    return *static_cast<Dice*>(lua_touserdata(lua, lua_upvalueindex(1)));
}

int pushNumber(lua_State* lua, double number) {
    lua_pushnumber(lua, number);
    return 1;
}

/// Calls `visit` with each element of the list at `index` on top of the stack.
template <class Visit>
void forEach(lua_State* lua, int index, Visit visit) {
    luaL_checktype(lua, index, LUA_TTABLE);
    for (int position = 1; lua_rawgeti(lua, index, position) != LUA_TNIL; ++position) {
        visit();
        lua_pop(lua, 1);
    }
    // Removes the nil that ended the loop.
    lua_pop(lua, 1);
}

/// Turns the bake's errors into Lua's, which know the line of the recipe.
template <lua_CFunction function>
int reporting(lua_State* lua) {
    try {
        return function(lua);
    } catch (const Error& error) {
        return luaL_error(lua, "%s", error.what());
    }
}

int makeRandom(lua_State* lua) {
    return pushNumber(lua, std::lerp(luaL_checknumber(lua, 1), luaL_checknumber(lua, 2), diceOf(lua).unit()));
}

int makeCurve(lua_State* lua) {
    return pushWave(lua, controlAt(lua, 2, lengthAt(lua, 1)));
}

int makeTone(lua_State* lua) {
    // Checkoption returns the position in this list, which is cast straight to Shape, so the order
    // here must match the enum's.
    constexpr const char* shapes[]{"sine", "triangle", "saw", "square", nullptr};
    const auto shape = static_cast<Shape>(luaL_checkoption(lua, 3, "sine", shapes));
    return pushWave(lua, tone(controlAt(lua, 2, lengthAt(lua, 1)), shape));
}

int makeNoise(lua_State* lua) {
    return pushWave(lua, whiteNoise(lengthAt(lua, 1), diceOf(lua)));
}

int makePulses(lua_State* lua) {
    return pushWave(lua, pulses(controlAt(lua, 2, lengthAt(lua, 1)), luaL_optnumber(lua, 3, 0), diceOf(lua)));
}

int makeWander(lua_State* lua) {
    return pushWave(lua, wander(lengthAt(lua, 1), luaL_checknumber(lua, 2), diceOf(lua)));
}

int makeVoice(lua_State* lua) {
    const std::size_t length = lengthAt(lua, 1);
    luaL_checktype(lua, 2, LUA_TTABLE);
    // The fetched fields stay on the stack, since Lua takes only the topmost value as the result
    // and drops the rest.
    const auto control = [&](const char* field) {
        lua_getfield(lua, 2, field);
        return controlAt(lua, -1, length);
    };
    // A field that is absent reads as nil and gives `usual`, which the calls below take from
    // Singer's own defaults.
    const auto number = [&](const char* field, double usual) {
        lua_getfield(lua, 2, field);
        return luaL_optnumber(lua, -1, usual);
    };
    Singer voice{control("pitch"), control("breath"), {control("f1"), control("f2"), control("f3")}};
    voice.size = number("size", voice.size);
    voice.effort = number("effort", voice.effort);
    voice.grain = number("grain", voice.grain);
    return pushWave(lua, sing(voice, diceOf(lua)));
}

int makeSampled(lua_State* lua) {
    std::vector<Note> notes;
    forEach(lua, 2, [&] {
        // A note is a list of start, length, key and velocity, in that order. The casts drop
        // fractions, so a key of 60.9 plays as 60.
        notes.push_back({numberIn(lua, -1, 1), numberIn(lua, -1, 2), static_cast<int>(numberIn(lua, -1, 3)),
                         static_cast<int>(numberIn(lua, -1, 4))});
    });
    // A third argument that is left out counts as false and picks the melodic bank.
    const int bank = lua_toboolean(lua, 3) ? DRUM_BANK : 0;
    return pushWave(lua, playNotes(bank, static_cast<int>(luaL_checkinteger(lua, 1)), notes));
}

int makeSpeech(lua_State* lua) {
    return pushWave(lua,
                    readAloud(luaL_checkstring(lua, 1), luaL_checknumber(lua, 2), luaL_checknumber(lua, 3)));
}

// Mixes a wave in from sample `start` on, lengthening the total with silence if need be: 50
// samples added at 80 to a total of 100 make it 130. The wave must not be a view of the total,
// whose samples may move when it grows.
void addInto(Wave& total, WaveView wave, std::size_t start, double gain) {
    total.resize(std::max(total.size(), start + wave.size()));
    for (std::size_t i = 0; i < wave.size(); ++i)
        total[start + i] += wave[i] * static_cast<float>(gain);
}

// Each element is a list of start in seconds, gain and wave. An empty list gives an empty wave.
int makeSum(lua_State* lua) {
    Wave total;
    forEach(lua, 1, [&] {
        const std::size_t start = samplesIn(numberIn(lua, -1, 1));
        const double gain = numberIn(lua, -1, 2);
        lua_rawgeti(lua, -1, 3);
        addInto(total, waveAt(lua, -1), start, gain);
        // Takes off the wave, so that forEach finds its element on top again.
        lua_pop(lua, 1);
    });
    return pushWave(lua, total);
}

/// An operator with a wave on one side and a control on the other.
template <class Operation>
int combine(lua_State* lua, Operation operation) {
    // Lua calls the operator with the operands as written, so 0.5 * wave has the wave second. With
    // waves on both sides the left one is taken as the wave, and sets the length.
    const int waveIndex = lua_isuserdata(lua, 1) ? 1 : 2;
    const WaveView wave = waveAt(lua, waveIndex);
    Wave result = controlAt(lua, 3 - waveIndex, wave.size());
    // The wave's sample is the first operand whichever side it stood on. That suits plus and
    // times, where order does not matter.
    std::ranges::transform(wave, result, result.begin(), operation);
    return pushWave(lua, result);
}

// Two waves are mixed to the length of the longer one, whereas in `combine` the result is as long
// as the wave.
int waveAdd(lua_State* lua) {
    if (!lua_isuserdata(lua, 1) || !lua_isuserdata(lua, 2))
        return combine(lua, std::plus{});
    Wave total;
    addInto(total, waveAt(lua, 1), 0, 1);
    addInto(total, waveAt(lua, 2), 0, 1);
    return pushWave(lua, total);
}

int waveMultiply(lua_State* lua) {
    return combine(lua, std::multiplies{});
}

template <Pass pass>
int waveFilter(lua_State* lua) {
    const WaveView wave = waveAt(lua, 1);
    const double sharpness = luaL_optnumber(lua, 3, pass == Pass::Band ? 1.5 : 0.707);
    return pushWave(lua, filter(wave, pass, controlAt(lua, 2, wave.size()), sharpness));
}

int waveResonate(lua_State* lua) {
    std::vector<Mode> modes;
    forEach(lua, 2, [&] {
        modes.push_back({numberIn(lua, -1, 1), numberIn(lua, -1, 2), numberIn(lua, -1, 3)});
    });
    return pushWave(lua, resonate(waveAt(lua, 1), modes));
}

int waveSpeed(lua_State* lua) {
    const WaveView wave = waveAt(lua, 1);
    return pushWave(lua, changeSpeed(wave, controlAt(lua, 2, wave.size())));
}

int waveReverberation(lua_State* lua) {
    return pushWave(lua, reverberation(waveAt(lua, 1), secondsIn(lengthAt(lua, 2)), diceOf(lua)));
}

int waveDecay(lua_State* lua) {
    const WaveView wave = waveAt(lua, 1);
    const double seconds = secondsIn(lengthAt(lua, 2));
    // The extra 1 prevents a division by zero and lets the first sample sound. An attack of 3
    // samples gives 4, so the rise is 0.25, 0.5, 0.75, 1.
    const double attack = 1 + static_cast<double>(samplesIn(luaL_optnumber(lua, 3, 0.001)));
    const double factor = decayFactor(seconds);
    // Ends the wave after the decay time, but does not lengthen a shorter one.
    Wave result(std::min(wave.size(), samplesIn(seconds)));
    double gain = 1;
    for (std::size_t i = 0; i < result.size(); ++i, gain *= factor)
        result[i] = static_cast<float>(wave[i] * gain * std::min(1.0, static_cast<double>(i + 1) / attack));
    return pushWave(lua, result);
}

int waveDrive(lua_State* lua) {
    const WaveView wave = waveAt(lua, 1);
    // Divides by the peak first, so the same drive distorts quiet and loud waves alike; the floor
    // avoids dividing by zero in silence.
    const auto gain = static_cast<float>(luaL_checknumber(lua, 2)) / std::max(peakOf(wave), 1e-9F);
    Wave result(wave.size());
    std::ranges::transform(wave, result.begin(), [gain](float sample) { return std::tanh(sample * gain); });
    return pushWave(lua, result);
}

// Lays whatever runs past the length back over the beginning, so the tail of a loop sounds under
// its start. With a length of 100, a wave of 250 is added in pieces of 100, 100 and 50. A shorter
// wave is followed by silence.
int waveWrap(lua_State* lua) {
    const WaveView wave = waveAt(lua, 1);
    Wave result(lengthAt(lua, 2));
    for (std::size_t start = 0; start < wave.size(); start += result.size())
        addInto(result, wave.subspan(start, std::min(result.size(), wave.size() - start)), 0, 1);
    return pushWave(lua, result);
}

int waveCut(lua_State* lua) {
    const WaveView wave = waveAt(lua, 1);
    return pushWave(lua, wave.first(std::min(wave.size(), lengthAt(lua, 2))));
}

int waveSeconds(lua_State* lua) {
    return pushNumber(lua, secondsIn(waveAt(lua, 1).size()));
}

int waveStrength(lua_State* lua) {
    return pushNumber(lua, strengthOf(waveAt(lua, 1)));
}

int waveLoudness(lua_State* lua) {
    const WaveView wave = waveAt(lua, 1);
    // The measure takes a list of channels, so the view is copied into a list of one.
    return pushNumber(lua, loudnessOf({Wave(wave.begin(), wave.end())}));
}

// Functions that need the bake's `Error` turned into a Lua error go in through `reporting`. The
// null pair marks the end for luaL_setfuncs.
constexpr luaL_Reg MAKERS[]{
    {"random", makeRandom},
    {"curve", makeCurve},
    {"tone", makeTone},
    {"noise", makeNoise},
    {"pulses", makePulses},
    {"wander", makeWander},
    {"sing", makeVoice},
    {"sampled", reporting<makeSampled>},
    {"say", reporting<makeSpeech>},
    {"sum", makeSum},
    {nullptr, nullptr},
};

constexpr luaL_Reg METHODS[]{
    {"__add", waveAdd},
    {"__mul", waveMultiply},
    {"lowpass", waveFilter<Pass::Low>},
    {"bandpass", waveFilter<Pass::Band>},
    {"highpass", waveFilter<Pass::High>},
    {"resonate", waveResonate},
    {"speed", waveSpeed},
    {"reverberation", waveReverberation},
    {"decay", waveDecay},
    {"drive", waveDrive},
    {"wrap", waveWrap},
    {"cut", waveCut},
    {"seconds", waveSeconds},
    {"strength", waveStrength},
    {"loudness", reporting<waveLoudness>},
    {nullptr, nullptr},
};

} // namespace

// Expects a state where the recipes have not run yet, as they look these names up as globals.
// luaL_setfuncs pops the dice pointer after binding it, so it is pushed afresh for the second
// table.
void openSynthLibrary(lua_State* lua, Dice& dice) {
    lua_pushglobaltable(lua);
    lua_pushlightuserdata(lua, &dice);
    luaL_setfuncs(lua, MAKERS, 1);

    luaL_newmetatable(lua, WAVE_TYPE);
    lua_pushlightuserdata(lua, &dice);
    luaL_setfuncs(lua, METHODS, 1);
    lua_pushvalue(lua, -1);
    // The metatable is its own __index, so wave:decay(1) finds its method in the same table that
    // holds the operators.
    lua_setfield(lua, -2, "__index");
    // Makes the table reachable as the global Wave, so Lua code can add methods of its own. This
    // pops the metatable; the last pop removes the table of globals and leaves the stack balanced.
    lua_setfield(lua, -2, "Wave");
    lua_pop(lua, 1);
}

} // namespace qel::bake
