/*
 * Plays steady one-second sounds through a track and reads back the names, start times and volumes
 * from a recording output. The tests move time by hand: host.advance() takes milliseconds and
 * carries playback on, Audio::update() takes seconds and steps the fades. Most expected volumes
 * are products of the list entry's volume and the track's fixed factor of 0.5, with the play's
 * own, the track's and the master volume where they count.
 */
#include "framework/assets/AssetManager.h"
#include "framework/assets/sources/FileAssetSource.h"
#include "framework/audio/Audio.h"
#include "platform/host/headless/HeadlessHost.h"
#include "platform/sound/RecordingOutput.h"
#include "support/Folders.h"
#include "support/Sounds.h"

#include <gmock/gmock.h>

namespace qel {
namespace {

using testing::ElementsAre;

enum { A = 1, B, CARRIED, MISSING };

struct TestList : AudioList {
    TestList() {
        addAudioFile(A, "a.wav", 0.8);
        addAudioFile(B, "b.wav", 0.4);
        addAudioClass(CARRIED, test::steadySound(1000, 0.5, "carried"), 0.2);
        addAudioFile(MISSING, "missing.wav");
    }
};

class AudioTrackTest : public testing::Test {
protected:
    AudioTrackTest() {
        folder.write("a.wav", test::steadyPcm(1000));
        folder.write("b.wav", test::steadyPcm(1000));
        AssetManager::setAssetSource(std::make_unique<FileAssetSource>());
    }

    Playback& playback(std::string_view name) { return *output.last(name)->playback; }

    test::TempFolder folder;
    HeadlessHost host{{.applicationFolder = folder.path()}};
    RecordingOutput& output = host.recordedAudio();
    AudioTrack track{std::make_unique<TestList>(), 0.5};
};

TEST_F(AudioTrackTest, EachKindOfPlayHasItsOwnVolumeProduct) {
    Audio::masterVolume = 0.9;
    track.setVolume(0.6);
    // This is 0.27, so B played at 0.3 comes to 0.3 * 0.4 * 0.27 = 0.0324.
    const double common = 0.9 * 0.6 * 0.5;

    const auto shortSound = track.playShortAudioID(B, 0.3, 20, -1);
    EXPECT_DOUBLE_EQ(shortSound->volume(), 0.3 * 0.4 * common);
    EXPECT_EQ(output.last("b.wav")->options.pan, -1);

    track.playLongAudioID(A, 0.3);
    EXPECT_DOUBLE_EQ(playback("a.wav").volume(), 0.3 * 0.8 * common);

    track.setVolume(0.6);
    EXPECT_DOUBLE_EQ(playback("a.wav").volume(), 0.8 * common) << "the play's own volume is dropped";

    track.fadeLongAudio(0.25, 1);
    Audio::update(1);
    EXPECT_DOUBLE_EQ(playback("a.wav").volume(), 0.25 * common) << "a fade ignores the list";

    track.setVolume(0);
    // A short sound keeps the volume it was started with, whatever the track's volume does later.
    EXPECT_GT(shortSound->volume(), 0);
}

TEST_F(AudioTrackTest, TheCurrentIdAndMissingSoundsChangeNothing) {
    track.playLongAudioID(A);
    track.playLongAudioID(A);
    track.playLongAudioID(MISSING);
    EXPECT_EQ(track.playShortAudioFile(""), nullptr);
    EXPECT_EQ(track.playShortAudioID(99), nullptr);
    EXPECT_TRUE(playback("a.wav").isPlaying());

    track.playLongAudioFile("b.wav");
    // Playing by file name left A as the current id, so this starts nothing, even though b.wav has
    // taken its place.
    track.playLongAudioID(A);
    EXPECT_THAT(output.names(), ElementsAre("a.wav", "b.wav"));
    EXPECT_FALSE(playback("a.wav").isPlaying());
    EXPECT_THAT(host.logLines(), testing::IsEmpty());
}

TEST_F(AudioTrackTest, CrossfadesCanBeReaimedAndInterrupted) {
    track.playLongAudioID(A);
    track.playLongAudioID(B, 1, 2);
    Audio::update(1);
    EXPECT_DOUBLE_EQ(playback("a.wav").volume(), 0.2);
    EXPECT_DOUBLE_EQ(playback("b.wav").volume(), 0.1);

    track.setVolume(0.25);
    Audio::update(0.5);
    // The fade-out still aims at 0, so a.wav goes from 0.2 to 0.1. The target of b.wav is now 0.4
    // * 0.25 * 0.5 = 0.05, and half of the remaining second takes it halfway there from 0.1.
    EXPECT_DOUBLE_EQ(playback("a.wav").volume(), 0.1);
    EXPECT_DOUBLE_EQ(playback("b.wav").volume(), 0.075);

    track.playLongAudioID(CARRIED, 1, 1);
    EXPECT_FALSE(playback("a.wav").isPlaying());
    for (int i = 0; i < 4; ++i)
        Audio::update(0.6);
    // Two steps of 0.6 make 1.2 of a one-second fade, and the volume isn't clamped: b.wav ends at
    // 1 - 1.2 = -0.2 of its 0.075. The other two updates change nothing.
    EXPECT_NEAR(playback("b.wav").volume(), 0.075 * -0.2, 1e-12) << "the last step is a whole one";
    EXPECT_NEAR(playback("carried").volume(), 0.025 * 1.2, 1e-12);
}

TEST_F(AudioTrackTest, ARunFromAnOffsetIsFollowedByTheLoopsFromTheBeginning) {
    AudioChannel channel;
    channel.play(AssetManager::loadSound("a.wav"), 1, 0, 800);
    host.advance(100);
    EXPECT_TRUE(channel.inFirstPlay());
    host.advance(400);
    EXPECT_FALSE(channel.inFirstPlay());
    // The run from 800 takes 200 ms, so after 500 ms the loop has reached 300. It ends at 1200,
    // before the 1250 reached below.
    EXPECT_NEAR(channel.position(), 300, 20);
    host.advance(750);
    EXPECT_FALSE(channel.playback()->isPlaying());
}

TEST_F(AudioTrackTest, AFadeOutStopsTheSoundOnTheFrameAfterItsLastStep) {
    track.playLongAudioID(A);
    track.fadeOutAndStopLongAudio(1);
    Audio::update(1);
    EXPECT_TRUE(track.isPlayingLongAudio());
    Audio::update(1);
    EXPECT_FALSE(track.isPlayingLongAudio());
    EXPECT_FALSE(playback("a.wav").isPlaying());
}

TEST_F(AudioTrackTest, ResumeGoesOnEndlesslyFromWherePauseLeftOff) {
    track.playLongAudioID(A, 0.5, 0, 0);
    host.advance(400);
    track.pauseLongAudio();
    track.playLongAudioID(A);
    host.advance(300);
    EXPECT_FALSE(playback("a.wav").isPlaying());

    track.resumeLongAudio();
    track.resumeLongAudio();
    // One record is the first play and one the resumption: the second resumeLongAudio() adds none.
    ASSERT_EQ(output.records().size(), 2);
    EXPECT_NEAR(output.last("a.wav")->options.startTime, 400, 20);
    EXPECT_DOUBLE_EQ(playback("a.wav").volume(), 0.2);
    host.advance(5000);
    EXPECT_TRUE(playback("a.wav").isPlaying());
}

TEST_F(AudioTrackTest, AListPlaysInTurnUntilAnEntryFails) {
    int ends = 0;
    track.playShortAudioList({"b.wav"}, 1, [] { ADD_FAILURE(); });
    track.playShortAudioList({"a.wav", CARRIED, "missing.wav", B}, 1, [&] { ++ends; });
    EXPECT_FALSE(playback("b.wav").isPlaying());

    // The sounds of a.wav and CARRIED last 2000 ms together. The missing file then ends the list,
    // so B isn't reached and the callback runs once.
    host.advance(1900);
    EXPECT_EQ(ends, 0);
    host.advance(3000);
    EXPECT_EQ(ends, 1);
    EXPECT_THAT(output.names(), ElementsAre("b.wav", "a.wav", "carried"));
}

TEST_F(AudioTrackTest, NumberedChannelsFadeEvenWhenTheLongSoundStops) {
    const unsigned channel = track.createAudioChannel();
    EXPECT_EQ(channel, 2);
    track.playAudioChannelID(channel + 1, A);
    track.playAudioChannelID(channel, CARRIED);
    EXPECT_THAT(output.names(), ElementsAre("carried"));

    track.fadeAudioChannelToVolume(channel, 0.5, 1);
    track.stopLongAudio();
    Audio::update(1);
    // Unlike a fade of the long sound, this one keeps the list's 0.2.
    EXPECT_DOUBLE_EQ(playback("carried").volume(), 0.5 * 0.2 * 0.5);

    track.destroyAudioChannel(channel);
    EXPECT_FALSE(playback("carried").isPlaying());
}

} // namespace
} // namespace qel
