/*
 * Turns the Lua recipes for sounds into bake jobs, and runs them. One pass over the families lists
 * the recipes; each job then opens a fresh Lua state, seeded by its sound's id, renders the
 * channels, masters them and writes an mp3. Because no state is shared between jobs, a sound does
 * not depend on which others were baked before it. A last job packs the finished short sounds into
 * one cache file.
 */
#include "bake/sound/SoundJobs.h"

#include "bake/ToolVersion.h"
#include "bake/core/Script.h"
#include "bake/sound/LuaWave.h"
#include "bake/sound/Mastering.h"
#include "bake/sound/Mp3Encoder.h"
#include "bake/sound/SynthLibrary.h"
#include "framework/assets/AssetManager.h"
#include "platform/core/Error.h"

#include <lauxlib.h>
#include <lua.h>

#include <functional>
#include <set>

namespace qel::bake {

namespace {

constexpr const char* FAMILY_MODULE = "sound.lib.family";
const std::string SOUND_FOLDER = "mp3/";

/// A script with the synthesis library, whose chance depends only on `seed`.
struct Studio {
    Studio(JobContext& context, const std::string& seed) : dice(seed), script(context) {
        openSynthLibrary(script.lua(), dice);
    }

    // Copies the samples out of Lua, so the result outlives the script. An item that is not a wave
    // becomes an empty channel, which the check below rejects together with waves that really are
    // empty.
    Channels channelsOf(const LuaValue& list) const {
        Channels sound;
        for (const LuaValue& item : list.items()) {
            item.push();
            const bool isWave = luaL_testudata(script.lua(), -1, WAVE_TYPE) != nullptr;
            const WaveView wave = isWave ? waveAt(script.lua(), -1) : WaveView();
            sound.emplace_back(wave.begin(), wave.end());
            lua_pop(script.lua(), 1);
        }
        if (sound.empty() || sound.size() > 2 || std::ranges::any_of(sound, &Wave::empty))
            list.fail("a recipe must return one wave, or two for left and right");
        // For a single wave, front and back are the same channel. Of two, the shorter is padded
        // with silence: 1000 and 900 samples both become 1000.
        const std::size_t length = std::max(sound.front().size(), sound.back().size());
        for (Wave& wave : sound)
            wave.resize(length);
        return sound;
    }

    // Must stay declared before the script: the Lua functions hold a pointer to the dice, and
    // members are destroyed in reverse order, so the script goes first.
    Dice dice;
    Script script;
};

void bakeSound(JobContext& context, const std::string& file, const std::string& id) {
    Studio studio(context, id);
    const LuaValue made = studio.script.call(FAMILY_MODULE, "render", {file, id});
    Channels sound = studio.channelsOf(made["channels"]);
    // The recipe's "seamless" counts only if it also sets "repeats"; a sound that does not repeat
    // is trimmed either way.
    const Ends ends = !made["repeats"] ? Ends::Trimmed : made["seamless"] ? Ends::Joined : Ends::Faded;
    const double loudness = made["loudness"].number();
    try {
        master(sound, loudness, ends);
    } catch (const Error& error) {
        made.fail(id + ": " + error.what());
    }
    context.writeAsset(SOUND_FOLDER + id + ".mp3", encodeMp3(sound));
}

/// The music is left out: it is most of the bytes, and is read only when a building is entered.
void bakeCache(JobContext& context) {
    AssetCache cache;
    for (const char* folder : {"sfx", "voices"})
        for (const std::string& file : context.listAssets(SOUND_FOLDER + folder, ".mp3"))
            cache[file.substr(SOUND_FOLDER.size())] = std::make_shared<const Bytes>(context.readAsset(file));
    context.writeAsset("cch/sound.cch", AssetManager::getCacheBytes(cache));
}

void forEachRecipe(JobContext& sources,
                   const std::function<void(const std::string&, const LuaValue&)>& visit) {
    // Shared by all families, as two recipes with one id would write the same mp3.
    std::set<std::string> ids;
    Studio studio(sources, "");
    for (const std::string& file : sources.listSources("sound", ".lua")) {
        if (file.starts_with("sound/lib/"))
            continue;
        for (const LuaValue& entry : studio.script.call(FAMILY_MODULE, "list", {file}).items()) {
            if (!ids.insert(entry["id"].text()).second)
                entry.fail("there is already a sound " + entry["id"].text());
            // The entry lives in this function's Lua state, so a visitor must copy out whatever it
            // wants to keep.
            visit(file, entry);
        }
    }
}

} // namespace

std::vector<Job> soundJobs(JobContext& sources) {
    std::vector<Job> jobs;
    forEachRecipe(sources, [&](const std::string& file, const LuaValue& entry) {
        const std::string id = entry["id"].text();
        jobs.push_back({.name = "sound/" + id,
                        .toolVersion = toolVersion::sound,
                        .run = [file, id](JobContext& context) { bakeSound(context, file, id); },
                        .cost = entry["cost"].number()});
    });
    // Reads back the mp3 files that the other jobs write, hence a later stage than theirs.
    jobs.push_back({.name = "sound/cache", .toolVersion = toolVersion::data, .run = bakeCache, .stage = 1});
    return jobs;
}

Channels synthesise(JobContext& sources, const std::string& file, const std::string& id) {
    // Seeded with the id, as in bakeSound; that is what makes the samples match the bake's.
    Studio studio(sources, id);
    return studio.channelsOf(studio.script.call(FAMILY_MODULE, "render", {file, id})["channels"]);
}

std::map<std::string, double> soundLoudness(JobContext& sources) {
    std::map<std::string, double> loudness;
    forEachRecipe(sources, [&](const std::string&, const LuaValue& entry) {
        loudness[SOUND_FOLDER + entry["id"].text() + ".mp3"] = entry["loudness"].number();
    });
    return loudness;
}

} // namespace qel::bake
