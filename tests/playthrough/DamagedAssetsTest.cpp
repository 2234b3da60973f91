/*
 * Plays the start of the game with one asset file cut short or missing. A table says for each
 * asset whether the game must go on without it or end with an error that names the file. The
 * damage is done to the test's own Installation before the game is created, so loading at startup
 * is covered as well.
 */
#include "platform/core/Text.h"
#include "support/FailsWith.h"
#include "support/Installation.h"
#include "support/Tour.h"

#include <gmock/gmock.h>

namespace qel::test {
namespace {

enum class Outcome { GoesOn, Ends };

struct Asset {
    // Becomes part of the test's name, so it must be unique and consist of letters and digits.
    const char* kind;
    Build build;
    std::filesystem::path file;
    Outcome outcome;
};

// Twelve assets, both cut short and missing, make 24 tests.
const Asset ASSETS[] = {
    {"Clip", Build::Desktop, "amf/screens/credits/credits.amf", Outcome::Ends},
    {"OverlayClip", Build::Console, "amf/screens/options/options.amf", Outcome::Ends},
    {"Building", Build::Desktop, "amf/town/buildings/tutorial/buildingData.amf", Outcome::Ends},
    {"Atlas", Build::Desktop, "xml/screens/title/title.xml", Outcome::Ends},
    {"ObjectAtlas", Build::Desktop, "xml/town/hauntables/haunt65.xml", Outcome::Ends},
    {"Texture", Build::Desktop, "atf-dsk-full/screens/title/title.atf", Outcome::Ends},
    {"ObjectTexture", Build::Desktop, "atf-dsk-full/town/hauntables/haunt65.atf", Outcome::Ends},
    {"ConsoleTexture", Build::Console, "png-half/screens/credits/credits.png", Outcome::Ends},
    {"LoadingPicture", Build::Desktop, "loading/loading.png", Outcome::GoesOn},
    {"Music", Build::Desktop, "mp3/music/menu.mp3", Outcome::GoesOn},
    {"Voice", Build::Desktop, "mp3/voices/tutorial/line1.mp3", Outcome::GoesOn},
    {"SoundCache", Build::Console, "cch/sound.cch", Outcome::GoesOn},
};

/// The asset, and whether it is cut short rather than missing.
using DamagedAssets = testing::TestWithParam<std::tuple<Asset, bool>>;

TEST_P(DamagedAssets, TheGameGoesOnOrEndsWithAMessageThatNamesTheFile) {
    // Both halves of the parameter are fetched by type, which works because the types in the tuple
    // differ.
    const Asset& asset = std::get<Asset>(GetParam());
    const Installation installation;
    std::get<bool>(GetParam()) ? installation.cutShort(asset.file) : installation.remove(asset.file);

    // Creating the game belongs inside, since an asset may already fail there. The game is also
    // gone again before the outcome is judged.
    const auto play = [&] {
        RealGame game(asset.build, installation.options());
        Pilot pilot(game);
        Tour tour(game, pilot);
        tour.beginGame();
        tour.skipFilm();
        // Only the object's files are asked for later than this.
        if (asset.file.stem() == "haunt65")
            tour.takeLesson();
    };
    if (asset.outcome == Outcome::GoesOn)
        EXPECT_NO_THROW(play());
    else
        EXPECT_THAT(play, failsWith(asset.file.filename()));
}

// The names read like ClipMissing and ClipCutShort.
INSTANTIATE_TEST_SUITE_P(Each, DamagedAssets, testing::Combine(testing::ValuesIn(ASSETS), testing::Bool()),
                         [](const auto& each) {
                             return concat(std::get<Asset>(each.param).kind,
                                           std::get<bool>(each.param) ? "CutShort" : "Missing");
                         });

} // namespace
} // namespace qel::test
