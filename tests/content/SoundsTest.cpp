/*
 * Checks the baked sounds as the game will use them. The ids are gathered from the game's tables
 * and a few fixed names, then each file is decoded, played through the mixer or measured with the
 * bake's own tools. The fixture points the shared asset manager at the built asset tree before
 * each test, and loading throws if a file is absent, so a missing sound fails by name. Loudness
 * targets and the bare tutorial voice come from running the recipes again, which ties the files to
 * their sources.
 */
#include "bake/core/Script.h"
#include "bake/core/Workspace.h"
#include "bake/sound/Filters.h"
#include "bake/sound/LuaWave.h"
#include "bake/sound/Mastering.h"
#include "bake/sound/Mp3Reader.h"
#include "bake/sound/SoundJobs.h"
#include "bake/sound/Speech.h"
#include "bake/sound/SynthLibrary.h"
#include "framework/assets/AssetManager.h"
#include "framework/assets/sources/FileAssetSource.h"
#include "game/QelMusic.h"
#include "game/screens/TownPlan.h"
#include "game/town/ghosts/GhostRoster.h"
#include "game/town/pause/HauntSounds.h"
#include "platform/core/Text.h"
#include "platform/sound/Decoder.h"
#include "platform/sound/Limiter.h"
#include "platform/sound/Mixer.h"
#include "support/Folders.h"

#include <gtest/gtest.h>
#include <lauxlib.h>

#include <array>
#include <cmath>
#include <numeric>
#include <set>

namespace qel::test {
namespace {

// Counts frames, each with a left and a right sample. The division is whole, so a rate of 48000
// gives 48 but 44100 would give 44.
constexpr std::size_t FRAMES_PER_MILLISECOND = Mixer::DEFAULT_SAMPLE_RATE / 1000;

constexpr std::array MOVE_LOOPS{"BIRD FLAP",
                                "BUBBLES",
                                "BUG SCUTTLE",
                                "CLANKY METAL RATTLE",
                                "CLUNKY ROTATE",
                                "CUTE BONES RATTLE",
                                "CUTE WOODEN SCUTTLE",
                                "EVIL BUZZ HUM",
                                "FABRIC FLAP",
                                "GLASS RATTLE",
                                "HINGE SQUEAK",
                                "METAL RATTLE 1",
                                "METAL RATTLE 2",
                                "METAL RATTLE 3",
                                "PAPER FLAP",
                                "ROPE CREAK",
                                "UFO FLYING",
                                "WHEEL SQUEAK RUMBLE 1",
                                "WHEEL SQUEAK RUMBLE 2",
                                "WHEEL SQUEAK RUMBLE 3",
                                "WOOD CREAK",
                                "WOODEN CLACK RATTLE"};

std::string effectID(std::string_view name) {
    return concat("sfx/hauntables/", name, ".mp3");
}

std::string musicID(int tune) {
    return std::get<std::string>(QelMusic().audio.at(tune));
}

/// The ids of all sounds but the music, from the game's own tables wherever it shows them.
class ShortSounds {
public:
    ShortSounds() {
        for (const std::string_view name : HAUNT_SOUNDS)
            ids.insert(effectID(name));
        // These counts are stated here rather than read from a table, so a take added to or
        // removed from the game has to be matched by hand.
        addTakes("sfx/stabs/SCARE STING ", 9);
        addTakes("voices/tutorial/line", 14);
        for (const auto& [call, takes] :
             {std::pair{"CatMiaow", 3}, {"DogBark", 3}, {"RatSqueak", 3}, {"BatFlap", 2}, {"FishSwim", 2}})
            addTakes(concat("sfx/animals/", call), takes);
        for (const RosterEntry& ghost : GHOST_ROSTER) {
            addTakes(ghostPrefix(ghost.id) + "Moan ", ghost.moans);
            ids.insert({ghostPrefix(ghost.id) + "Possess.mp3", ghostPrefix(ghost.id) + "Unpossess.mp3"});
        }
        for (const BuildingPlan& plan : townPlan())
            addBuilding(plan);
    }

    std::set<std::string> ids;

private:
    // Raises only the first letter and ends in a space, so a ghost named "abc" would give
    // "voices/ghosts specials/Abc " and its first moan "voices/ghosts specials/Abc Moan 1.mp3". An
    // id outside the table throws.
    static std::string ghostPrefix(int id) {
        std::string name(Ghost::GHOST_NAMES.at(id));
        name.front() = static_cast<char>(std::toupper(name.front()));
        return "voices/ghosts specials/" + name + " ";
    }

    // Takes count from 1, and the suffix goes between the number and the extension: "Gasp " with "
    // HumanManX" gives "Gasp 1 HumanManX.mp3". A count of 0 adds nothing.
    void addTakes(const std::string& prefix, int count, const std::string& suffix = {}) {
        for (int take = 1; take <= count; ++take)
            ids.insert(concat(prefix, take, suffix, ".mp3"));
    }

    void addVoices(const char* kind, const std::vector<std::string>& names) {
        // The takes add up to 13 files for each voice.
        constexpr std::pair<const char*, int> LINES[]{{"Converse Bored", 1},
                                                      {"Converse Interested", 1},
                                                      {"Converse Nervous", 1},
                                                      {"Curious", 2},
                                                      {"Worried", 2},
                                                      {"Whimpering", 1},
                                                      {"Gasp", 2},
                                                      {"Scream", 2},
                                                      {"Freakout", 1}};
        for (const std::string& name : names)
            for (const auto& [line, takes] : LINES)
                addTakes(concat("voices/people/", line, " "), takes, concat(" Human", kind, name));
    }

    // Buildings may share voices or door types; the set keeps each id once.
    void addBuilding(const BuildingPlan& plan) {
        addVoices("Man", plan.manVoices);
        addVoices("Woman", plan.womVoices);
        addVoices("Boy", plan.boyVoices);
        addVoices("Girl", plan.girVoices);
        for (const int special : plan.specialsList) {
            addTakes(ghostPrefix(special) + "speak ", 2);
            ids.insert(ghostPrefix(special) + "Death.mp3");
        }
        // Only the door's type enters the id, so doors of one type share six files: three takes
        // each of opening and closing.
        for (const auto& [door, type] : plan.doorSounds)
            for (const char* way : {"Open", "Close"})
                addTakes(concat("sfx/doors/", type, way), 3);
    }
};

/// Left and right alternate, as in the mixer's output.
std::vector<float> samplesOf(const Sound& sound) {
    std::vector<float> samples;
    std::vector<SampleFrame> block(4096);
    const auto decoder = sound.open();
    // A read of 0 frames ends the loop. The last block may be partly filled, so only the frames
    // just read are copied and not what an earlier block left behind.
    while (const std::size_t count = decoder->read(block))
        for (const SampleFrame& frame : std::span(block).first(count))
            samples.insert(samples.end(), {frame.left, frame.right});
    return samples;
}

float peakOf(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

/// The largest change from one frame to the next, on either side.
float steepestStep(std::span<const float> samples) {
    float steepest = 0;
    // Left and right alternate, so the same side's previous sample lies two back; comparing
    // neighbours would measure the difference between the sides instead.
    for (std::size_t i = 2; i < samples.size(); ++i)
        steepest = std::max(steepest, std::abs(samples[i] - samples[i - 2]));
    return steepest;
}

// Takes milliseconds and counts both sides: at 48 frames per millisecond, 10 ms are 960 samples.
// `bake::samplesIn` differs on both points, as it takes seconds and counts a single channel.
std::size_t samplesIn(std::size_t milliseconds) {
    return 2 * FRAMES_PER_MILLISECOND * milliseconds;
}

/// What the reader says in a recipe, before anything else is done to it: everything it reads, end to end.
bake::Wave bareReadingIn(bake::JobContext& sources, const std::string& file, const std::string& id) {
    bake::Dice dice(id);
    bake::Script script(sources);
    bake::openSynthLibrary(script.lua(), dice);
    bake::Wave reading;
    // Defined after the synth library is opened, so that it takes the place of the library's own
    // `say`. It still hands the wave back, so the recipe runs on as usual while a copy is kept. A
    // gap the recipe leaves between two calls is not part of the reading.
    script.define("say", [&](lua_State* lua) {
        const bake::Wave spoken =
            bake::readAloud(luaL_checkstring(lua, 1), luaL_checknumber(lua, 2), luaL_checknumber(lua, 3));
        reading.insert(reading.end(), spoken.begin(), spoken.end());
        return bake::pushWave(lua, spoken);
    });
    script.call("sound.lib.family", "render", {file, id});
    return reading;
}

/// How the wave's energy is shared among the octaves from 500 Hz to 4 kHz, in dB of their whole.
std::vector<double> octavesOf(bake::WaveView wave) {
    constexpr std::array CENTRES{500.0F, 1000.0F, 2000.0F, 4000.0F};
    constexpr double OCTAVE_WIDE = 1.41;
    std::vector<double> energies;
    for (const float centre : CENTRES) {
        const bake::Wave band =
            bake::filter(wave, bake::Pass::Band, bake::Wave(wave.size(), centre), OCTAVE_WIDE);
        // The product of the band with itself, summed, is its energy. The 0.0 makes the sum a
        // double; a float sum would lose precision over a long wave.
        energies.push_back(std::inner_product(band.begin(), band.end(), band.begin(), 0.0));
    }
    const double whole = std::accumulate(energies.begin(), energies.end(), 0.0);
    // Shares of the whole do not depend on the wave's level, so a quiet and a loud copy compare as
    // equal. Four equal octaves would each stand at about -6 dB. The wave must not be silent, or
    // this divides zero by zero.
    for (double& energy : energies)
        energy = 10 * std::log10(energy / whole);
    return energies;
}

/// The share of the time between the first word and the last in which the voice is 40 dB below its loudest:
/// its pauses, which a room fills.
double pausedShareOf(bake::WaveView wave) {
    // Frames of 20 ms; a shorter rest at the end is left out. The wave must hold at least one
    // frame, as the loudest is looked up without a check.
    const std::size_t frame = bake::samplesIn(0.02);
    std::vector<double> energies;
    for (std::size_t from = 0; from + frame <= wave.size(); from += frame)
        energies.push_back(
            std::inner_product(wave.begin() + from, wave.begin() + from + frame, wave.begin() + from, 0.0));
    // The gain is squared because energies are compared, not amplitudes: -40 dB is a gain of 0.01
    // and so 0.0001 of the loudest frame's energy.
    const double floor = *std::ranges::max_element(energies) * std::pow(bake::decibelsToGain(-40), 2);
    const auto first = std::ranges::find_if(energies, [&](double energy) { return energy > floor; });
    // Searches from the back; `base()` turns the hit into the position just after the last loud
    // frame. Silence before the first word and after the last is thus outside the range: 30 quiet
    // frames among the 100 between them give 0.3.
    const auto last = std::find_if(energies.rbegin(), energies.rend(), [&](double energy) {
                          return energy > floor;
                      }).base();
    return static_cast<double>(std::count_if(first, last, [&](double energy) { return energy <= floor; })) /
           static_cast<double>(last - first);
}

class BakedSounds : public testing::Test {
protected:
    BakedSounds() { readFromAssets({"mp3"}); }

    // Replaces the asset source for the whole program, then maps each type to the folder of its
    // name. Types that are not listed get no folder.
    static void readFromAssets(std::initializer_list<std::string> types) {
        AssetManager::setAssetSource(
            std::make_unique<FileAssetSource>((buildFolder() / "assets/").string(), false));
        for (const std::string& type : types)
            AssetManager::addAssetTypeSource(type, type + "/");
    }

    static SharedSound load(const std::string& id) {
        SharedSound sound = AssetManager::loadSound(id);
        if (!sound)
            throw std::runtime_error("the asset tree lacks " + id);
        return sound;
    }

    /// What the mixer plays from `reach` milliseconds before a repeating sound's end until as long after.
    static std::vector<float> aroundSeam(const SharedSound& sound, std::size_t reach) {
        // Starts `reach` milliseconds before the end and mixes twice that time, so the seam falls
        // exactly in the middle of the result.
        Mixer mixer;
        mixer.play(sound, {.startTime = sound->length() - static_cast<double>(reach),
                           .repeats = PlayOptions::ENDLESS});
        std::vector<float> heard(2 * samplesIn(reach));
        mixer.mix(heard);
        return heard;
    }

    const std::set<std::string> shortSounds = ShortSounds().ids;
};

TEST_F(BakedSounds, EverySoundTheGameAsksForIsThereAndNeitherSilentNorClipped) {
    constexpr float QUIETEST_PEAK = 0.08f;
    // A decibel of -1 is a factor of 10 to the power -1/20, about 0.891.
    constexpr float MINUS_ONE_DECIBEL = 0.891f;
    std::set<std::string> ids = shortSounds;
    for (int tune = QelMusic::MENU; tune <= QelMusic::ENDING; ++tune)
        ids.insert(musicID(tune));
    // Guards the list itself: if two names fell together or a table lost an entry, the loop would
    // check fewer sounds without complaint.
    EXPECT_EQ(ids.size(), 412u);

    for (const std::string& id : ids) {
        // This is the peak of the decoded samples. The wave between samples can rise higher, which
        // the next test measures as the true peak.
        const float peak = peakOf(samplesOf(*load(id)));
        EXPECT_GT(peak, QUIETEST_PEAK) << id;
        EXPECT_LT(peak, MINUS_ONE_DECIBEL) << id;
    }
}

TEST_F(BakedSounds, EverySoundIsAsLoudAsItsRecipeAsksWithRoomAboveItsPeaks) {
    constexpr double MOST_MISSED_LOUDNESS = 0.5;
    constexpr double HIGHEST_TRUE_PEAK = -1;
    bake::Workspace baked({QEL_CONTENT_DIR, buildFolder() / "assets"});
    const std::map<std::string, double> targets = bake::soundLoudness(baked);
    // With no targets the loop would check nothing and the test would pass.
    ASSERT_FALSE(targets.empty());

    for (const auto& [file, target] : targets) {
        const bake::Channels sound = bake::decodeMp3(baked.readAsset(file));
        EXPECT_NEAR(bake::loudnessOf(sound), target, MOST_MISSED_LOUDNESS) << file;
        EXPECT_LE(bake::truePeakOf(sound), HIGHEST_TRUE_PEAK) << file;
    }
}

TEST_F(BakedSounds, TheTutorialIsHeardAsTheReaderReadsIt) {
    // A lift of the treble or a room around the voice costs the listener words: the bake may take off the
    // rumble below the voice and set its level, and change nothing else that can be heard.
    constexpr double MOST_CHANGED_DECIBELS = 1;
    constexpr double LEAST_PAUSES_KEPT = 0.75;
    constexpr int LINES = 14;
    bake::Workspace baked({QEL_CONTENT_DIR, buildFolder() / "assets"});
    for (int line = 1; line <= LINES; ++line) {
        const std::string id = concat("voices/tutorial/line", line);
        const bake::Wave read = bareReadingIn(baked, "sound/voices/tutorial.lua", id);
        const bake::Wave heard = bake::decodeMp3(baked.readAsset("mp3/" + id + ".mp3")).front();
        const std::vector<double> readOctaves = octavesOf(read);
        const std::vector<double> heardOctaves = octavesOf(heard);
        for (std::size_t octave = 0; octave < readOctaves.size(); ++octave)
            EXPECT_NEAR(heardOctaves[octave], readOctaves[octave], MOST_CHANGED_DECIBELS)
                << id << ", octave " << octave;
        // Reverberation fills the pauses and so lowers their share: a reading with 0.20 of pauses
        // must still have more than 0.15 after the bake.
        EXPECT_GT(pausedShareOf(heard), LEAST_PAUSES_KEPT * pausedShareOf(read)) << id;
    }
}

TEST_F(BakedSounds, ShortSoundsStartAndEndWithoutAClick) {
    constexpr float INAUDIBLE_STEP = 0.03f;
    for (const std::string& id : shortSounds) {
        const std::vector<float> samples = samplesOf(*load(id));
        // The first sample is from the left and the last from the right, so each end is checked on
        // one side.
        EXPECT_LT(std::abs(samples.front()), INAUDIBLE_STEP) << id;
        EXPECT_LT(std::abs(samples.back()), INAUDIBLE_STEP) << id;
    }
}

TEST_F(BakedSounds, AnEffectStrikesAtItsStartAndIsAsLongAsAPower) {
    for (const std::string_view name : HAUNT_SOUNDS) {
        const SharedSound sound = load(effectID(name));
        const std::vector<float> samples = samplesOf(*sound);
        // A quarter of the peak is about 12 dB below it, so a sound may swell a little but not
        // fade in slowly. The sound must last at least 100 ms for this span to exist.
        EXPECT_GT(peakOf(std::span(samples).first(samplesIn(100))), peakOf(samples) / 4) << name;
        EXPECT_GE(sound->length(), 600) << name;
        EXPECT_LE(sound->length(), 2500) << name;
    }
}

TEST_F(BakedSounds, EachTownTuneCanTakeOverFromAnyOtherAndFromTheMenu) {
    // CLOCK serves as the measure for the others. Town tunes must match it exactly, so that one
    // position is valid in each of them; the menu's tune may be shorter but not longer.
    const double length = load(musicID(QelMusic::CLOCK))->length();
    EXPECT_GE(length, 60'000);
    for (const BuildingPlan& plan : townPlan())
        EXPECT_EQ(load(musicID(plan.music))->length(), length) << plan.name;
    EXPECT_LE(load(musicID(QelMusic::MENU))->length(), length);
}

TEST_F(BakedSounds, TheMusicComesRoundWithoutAGapOrAClick) {
    constexpr std::size_t REACH = 100;
    for (int tune = QelMusic::MENU; tune <= QelMusic::SHIP; ++tune) {
        // Gives 200 ms, with the seam at 100 ms, which the loop below checks in 20 windows of 10
        // ms.
        const std::vector<float> heard = aroundSeam(load(musicID(tune)), REACH);
        const std::span<const float> all(heard);
        // An encoder's padding would be 25 milliseconds of silence.
        for (std::size_t from = 0; from < all.size(); from += samplesIn(10))
            EXPECT_GT(peakOf(all.subspan(from, samplesIn(10))), 0.002f) << musicID(tune) << " at " << from;
        // The two milliseconds from 99 to 101, with the seam in their middle. The limit is the
        // tune's own steepest step in the stretch after them, so a bright tune may jump more than
        // a soft one, but the seam may not stand out.
        const auto seam = all.subspan(samplesIn(REACH - 1), samplesIn(2));
        EXPECT_LT(steepestStep(seam), steepestStep(all.subspan(samplesIn(REACH + 1)))) << musicID(tune);
    }
}

TEST_F(BakedSounds, AMoveSoundKeepsItsRhythmAsItRepeats) {
    for (const char* name : MOVE_LOOPS) {
        const SharedSound sound = load(effectID(name));
        // Each is written to a round length, which the encoder's padding would spoil.
        EXPECT_NEAR(std::remainder(sound->length(), 10), 0, 0.01) << name;

        const std::vector<float> once = samplesOf(*sound);
        Mixer mixer;
        mixer.play(sound, {.repeats = PlayOptions::ENDLESS});
        // Room for two rounds. The second is compared with the file decoded once, sample by
        // sample, so even a shift of one frame at the repeat shows up as a mismatch.
        std::vector<float> heard(2 * once.size());
        mixer.mix(heard);
        for (std::size_t i = 0; i < once.size(); ++i)
            ASSERT_NEAR(heard[once.size() + i], once[i], 1e-3) << name << " at " << i;
    }
}

TEST_F(BakedSounds, AFullPanicDoesNotClip) {
    Mixer mixer;
    // Starts 48 seconds into the tune at a volume of 0.56, and the stab, the thunder and the
    // screams all begin with it in the same mix.
    mixer.play(load(musicID(QelMusic::THEATRE)), {.startTime = 48'000, .volume = 0.8 * 0.7});
    mixer.play(load("sfx/stabs/SCARE STING 1.mp3"), {.volume = 1.3});
    mixer.play(load(effectID("THUNDER STRIKE")), {});
    for (const std::string& id : shortSounds)
        if (id.starts_with("voices/people/Scream"))
            mixer.play(load(id), {});
    std::vector<float> heard(samplesIn(2000));
    mixer.mix(heard);

    // Proves that the mix is loud enough to reach the limiter's knee. Without that, staying below
    // 1 would say nothing about how the limiter holds a crowd of sounds.
    EXPECT_GT(peakOf(heard), Limiter::KNEE);
    EXPECT_LT(peakOf(heard), 1);
}

TEST_F(BakedSounds, TheConsolesCacheHoldsTheShortSoundsAndNoMusic) {
    std::map<std::string, Bytes> files;
    // A file that cannot be read is passed over here and caught by the count below. The bytes are
    // copied into the map, so they remain to compare with once the source is replaced.
    for (const std::string& id : shortSounds)
        if (const SharedBytes file = AssetManager::getByteArray(id))
            files[id] = *file;
    ASSERT_EQ(files.size(), shortSounds.size());

    // From here on the MP3 folder is no longer a source, so a sound that is still found must come
    // from the cache.
    readFromAssets({"cch"});
    AssetManager::loadAssetCache("sound.cch");

    for (const auto& [id, file] : files) {
        const SharedBytes cached = AssetManager::getByteArray(id);
        EXPECT_TRUE(cached && *cached == file) << id;
    }
    // Checks one tune, the menu's, to show that the music is left out of the cache.
    EXPECT_FALSE(AssetManager::hasAsset(musicID(QelMusic::MENU)));
}

} // namespace
} // namespace qel::test
