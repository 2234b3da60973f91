/*
 * Checks the size and place of the loading picture, and that a missing one leaves the clip empty.
 */
#include "game/screens/LoadingScreenClip.h"

#include "platform/host/headless/HeadlessHost.h"
#include "platform/image/Png.h"
#include "support/Folders.h"

#include <gtest/gtest.h>

namespace qel::test {
namespace {

TEST(LoadingScreenClip, ShowsItsPictureCentredAtTwoThirdsAndReadsItOnce) {
    TempFolder folder;
    folder.write("assets/loading/loading.png", asText(encodePng(Bitmap(60, 30))));
    HeadlessHost host({.applicationFolder = folder.path()});
    const LoadingScreenClip clip;
    // Two thirds of 60 by 30 is 40 by 20, and centring puts the corner at -20, -10.
    EXPECT_EQ(clip.bounds(clip.localToParent()), (Rect{-20, -10, 40, 20}));

    // With the file gone, a second clip can only get its width from what was already read.
    std::filesystem::remove_all(folder.path() / "assets");
    EXPECT_EQ(LoadingScreenClip().width(), 40);
}

TEST(LoadingScreenClip, ShowsNothingWithoutItsPicture) {
    // A new host without the picture gives no width, even after the test above has read one in the
    // same process.
    HeadlessHost host;
    EXPECT_EQ(LoadingScreenClip().width(), 0);
}

} // namespace
} // namespace qel::test
