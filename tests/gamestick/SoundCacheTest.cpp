/*
 * Plays the opening of the real console game with some asset folders removed, and checks that
 * sounds still play and nothing was missed.
 */
#include "platform/sound/RecordingOutput.h"
#include "support/Installation.h"
#include "support/Tour.h"

#include <gmock/gmock.h>

namespace qel::test {
namespace {

using testing::Contains;
using testing::StartsWith;

TEST(ConsoleGame, PlaysItsShortSoundsFromTheCacheAndNeedsNoDesktopTexture) {
    const Installation installation;
    // With the loose sounds and the desktop textures gone, a sound that plays has to come from
    // elsewhere.
    for (const char* folder : {"mp3/sfx", "mp3/voices", "atf-dsk-full"})
        installation.remove(folder);

    RealGame game(Build::Console, installation.options());
    Pilot pilot(game);
    Tour tour(game, pilot);
    tour.beginGame();
    tour.skipFilm();
    tour.takeLesson();

    EXPECT_THAT(game.host.recordedAudio().names(),
                testing::AllOf(Contains(StartsWith("sfx/")), Contains(StartsWith("voices/"))));
    EXPECT_THAT(game.gaps, testing::IsEmpty());
}

} // namespace
} // namespace qel::test
