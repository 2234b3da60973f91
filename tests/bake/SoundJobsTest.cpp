/*
 * Writes small Lua recipes into a temporary content folder, runs the sound jobs on them and
 * measures the MP3 files that come out. The fixture does the whole bake in its constructor, so its
 * errors and files are ready as soon as it exists. Good recipes are judged by length, loudness,
 * peaks and bytes, bad ones by the complaint they raise.
 */
#include "bake/sound/SoundJobs.h"

#include "bake/core/Bakery.h"
#include "bake/sound/Mastering.h"
#include "bake/sound/Mp3Reader.h"
#include "support/Folders.h"

#include <gmock/gmock.h>

#include <sstream>

namespace qel::bake {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A content folder with the real sound library and one family, whose recipes start on line 2.
class SmallBake {
public:
    explicit SmallBake(const std::string& recipes) {
        std::filesystem::create_directories(_folders.content / "sound");
        std::filesystem::copy(QEL_CONTENT_DIR "/sound/lib", _folders.content / "sound/lib");
        _root.write("content/sound/test.lua",
                    "local babble, score, family = require 'sound.lib.babble', require 'sound.lib.score', "
                    "require('sound.lib.family').new('sfx')\n" +
                        recipes + "\nreturn family");
        Workspace sources(_folders);
        std::ostringstream progress;
        errors = runJobs(soundJobs(sources), _folders, progress).errors;
    }

    Bytes file(const std::string& name) const {
        return Workspace(_folders).readAsset("mp3/sfx/" + name + ".mp3");
    }
    Channels sound(const std::string& name) const { return decodeMp3(file(name)); }

    std::vector<std::string> errors;

private:
    // Must stay above `_folders`, which is built from its path: members are initialised in order
    // of declaration.
    test::TempFolder _root;
    Folders _folders{_root.path() / "content", _root.path() / "assets"};
};

TEST(SoundJobs, ASoundIsTrimmedLevelledAndKeptFromClipping) {
    // "faint" is one second of very quiet tone starting at 0.5 s, followed by a tone at zero gain
    // from 2 s to 3 s. Only the audible second may remain, raised to the same -18 that "crack"
    // must reach.
    const SmallBake bake(R"(
        family:sound("faint", function() return sum { { 0.5, 0.001, tone(1, 440) }, { 2, 0, tone(1, 440) } } end)
        family:sound("spiky", function() return strike("wood", 400, 0.05) + noise(1) * 0.02 end, -6)
        family:sound("crack", function() return sum { { 0, 1, tone(0.003, 2000) }, { 0.003, 0.15, noise(0.6):lowpass(3000) } } end))");
    ASSERT_THAT(bake.errors, IsEmpty());

    const Channels faint = bake.sound("faint");
    EXPECT_NEAR(secondsIn(faint.front().size()), 1, 0.01);
    EXPECT_NEAR(loudnessOf(faint), -18, 0.3);
    EXPECT_LT(peakOf(bake.sound("spiky").front()), decibelsToGain(-1));
    // A crack is mostly peak, but its first milliseconds must not hold the rest of it down.
    const Channels crack = bake.sound("crack");
    EXPECT_NEAR(loudnessOf(crack), -18, 0.3);
    EXPECT_LT(truePeakOf(crack), -1);
}

TEST(SoundJobs, ALoopHasItsExactLengthAndRingsOnIntoItsStart) {
    // The tone runs from 0.75 s to 1.25 s in a loop of 1 s, so its last 0.25 s must sound at the
    // start. The checks keep clear of the edges: sound before 0.2 s, quiet from 0.3 s to 0.7 s.
    const SmallBake bake("family:loop('late', 1, function() return sum { { 0.75, 1, tone(0.5, 440) } } end)");
    ASSERT_THAT(bake.errors, IsEmpty());

    const Wave wave = bake.sound("late").front();
    ASSERT_EQ(wave.size(), samplesIn(1));
    EXPECT_GT(peakOf(WaveView(wave).first(samplesIn(0.2))), 0.05);
    EXPECT_LT(peakOf(WaveView(wave).subspan(samplesIn(0.3), samplesIn(0.4))), 0.001);
}

TEST(SoundJobs, TheSameRecipeGivesTheSameBytesWhateverIsBakedBesideIt) {
    const std::string recipe = R"(function()
        return mix { { 0, 1, say("Shush.", 180, 1) }, { 0, 1, score.play("celesta", 120, "c5/8 e5") },
                     { 0, 1, babble({ pitch = 200 }, "ha/20:0,5") }, { 0, 1, shatter(0.3, 2000) } }:room(0.3)
    end)";
    const SmallBake alone("family:sound('b', " + recipe + ")");
    // `gmatch('.')` yields one letter at a time, so this bakes a, b, c and d from one recipe. Here
    // "b" comes second, not first, yet its bytes must not change, while "a" must differ by its
    // name alone.
    const SmallBake crowded("for name in ('abcd'):gmatch('.') do family:sound(name, " + recipe + ") end");
    ASSERT_THAT(crowded.errors, IsEmpty());

    EXPECT_TRUE(alone.file("b") == crowded.file("b"));
    EXPECT_FALSE(crowded.file("a") == crowded.file("b"));
}

TEST(SoundJobs, ABadRecipeIsRefusedWithItsLine) {
    // In the last case three beats fill a bar: `c4/2.` is a dotted half note of 3 beats, but
    // `d4/2` lasts only 2, so the complaint is about bar 2.
    const std::pair<const char*, const char*> cases[]{
        {"tone(1, 440) * 0", "silent"},
        {"tone(1, 440) * (0 / 0)", "not a number"},
        {"42", "must return one wave"},
        {"tone(1, { { 0.5, 100 }, { 0.2, 200 } })", "out of order"},
        {"score.play('harp', 120, 'h4')", "not a note: h4"},
        {"score.play('contrabass', 120, 'c8')", "out of the range"},
        {"score.piece { tempo = 90, beatsInBar = 3 }:part('harp'):tune(1, 'c4/2. | d4/2 |')",
         "bar 2 has 2 beats"},
    };
    for (const auto& [result, complaint] : cases) {
        const SmallBake bake(std::string("family:sound('bad', function() local made = ") + result +
                             " return made end)");
        EXPECT_THAT(bake.errors, ElementsAre(AllOf(HasSubstr("sound/test.lua:2"), HasSubstr(complaint))))
            << result;
    }
}

} // namespace
} // namespace qel::bake
