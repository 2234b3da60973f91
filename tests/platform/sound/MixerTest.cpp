/*
 * Plays sounds through the mixer and compares the samples with what they should be by calculation.
 * Most tests call render(), which mixes as a device would and then polls, so that the state of a
 * playback and its completions are up to date afterwards. The reference is a sine tone, encoded to
 * MP3 by encodeTone() and measured against the formula by worstError(), or a steady sound where
 * only its level matters. One test mixes on a second thread, and the last ones feed in sounds that
 * are cut short or damaged.
 */
#include "platform/sound/Mixer.h"

#include "platform/core/Error.h"
#include "platform/storage/Files.h"
#include "support/Folders.h"
#include "support/Sounds.h"

#include <gtest/gtest.h>
#include <lame/lame.h>

#include <cmath>
#include <numbers>
#include <random>
#include <thread>

namespace qel {
namespace {

constexpr int RATE = Mixer::DEFAULT_SAMPLE_RATE;
// Half a second holds 220 whole waves, so a sound of 500 ms can repeat without a jump.
constexpr double PITCH = 440;

/// The left side of the test tone; in stereo the right side is half of it.
float tone(double seconds) {
    return static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * PITCH * seconds));
}

// Both sides are passed even for one channel, where LAME takes the left alone.
Bytes encodeTone(int rate, int channels, int milliseconds) {
    std::vector<float> left, right;
    for (int i = 0; i < rate * milliseconds / 1000; ++i) {
        left.push_back(tone(static_cast<double>(i) / rate));
        right.push_back(left.back() / 2);
    }

    const std::unique_ptr<lame_global_flags, decltype(&lame_close)> lame(lame_init(), lame_close);
    lame_set_in_samplerate(lame.get(), rate);
    lame_set_out_samplerate(lame.get(), rate);
    lame_set_num_channels(lame.get(), channels);
    lame_set_VBR(lame.get(), vbr_default);
    lame_set_VBR_q(lame.get(), 0);
    lame_init_params(lame.get());

    // Roomy enough for LAME's worst case, 1.25 bytes a sample and 7200 more. That matters because
    // the size of 0 passed below turns off its own check.
    Bytes mp3(left.size() * 2 + 16384);
    int size = lame_encode_buffer_ieee_float(lame.get(), left.data(), right.data(),
                                             static_cast<int>(left.size()), mp3.data(), 0);
    size += lame_encode_flush(lame.get(), mp3.data() + size, 0);
    mp3.resize(size);
    // Has to follow the flush, when the totals are known. It overwrites the frame kept free at the
    // start with the tag that tells how much silence the encoder added, without which the length
    // could not come out at exactly 500 ms.
    lame_get_lametag_frame(lame.get(), mp3.data(), mp3.size());
    return mp3;
}

SharedSound mp3Sound(Bytes bytes) {
    return std::make_shared<Sound>(Sound::Format::Mp3, std::make_shared<Bytes>(std::move(bytes)));
}

/// Mixes that much in device-sized pieces, then polls.
std::vector<float> render(Mixer& mixer, int milliseconds) {
    constexpr std::size_t PIECE = 1024;
    // Filled with 9, far out of range, so that any sample the mixer fails to write stands out.
    std::vector<float> samples(2 * (RATE * milliseconds / 1000), 9.0f);
    for (std::size_t at = 0; at < samples.size(); at += PIECE)
        mixer.mix(std::span(samples).subspan(at, std::min(PIECE, samples.size() - at)));
    mixer.poll();
    return samples;
}

/// The largest distance of one side from the tone, which is taken to start at `offset` seconds.
double worstError(const std::vector<float>& samples, int side, double level, double offset = 0) {
    double worst = 0;
    // Samples alternate left and right; side 0 is the left and 1 the right.
    for (std::size_t frame = 0; frame < samples.size() / 2; ++frame)
        worst = std::max(worst, std::abs(samples[2 * frame + side] -
                                         level * tone(offset + static_cast<double>(frame) / RATE)));
    return worst;
}

TEST(Mixer, PlaysMp3AtItsPitchAndLengthWhateverItsRateAndChannels) {
    for (const int rate : {8000, 16000, 22050, 24000, 32000, 44100, 48000}) {
        for (const int channels : {1, 2}) {
            SCOPED_TRACE(testing::Message() << rate << " Hz, " << channels << " channels");
            const SharedSound sound = mp3Sound(encodeTone(rate, channels, 500));
            EXPECT_DOUBLE_EQ(sound->length(), 500);

            Mixer mixer;
            const auto playback = mixer.play(sound, {});
            // 499 ms leave it playing and two more end it, which pins the length to within those 2
            // ms.
            const auto samples = render(mixer, 499);
            EXPECT_LT(worstError(samples, 0, 1), 0.06);
            // In stereo the right side is half as loud; in mono it is the same as the left.
            EXPECT_LT(worstError(samples, 1, 1.0 / channels), 0.06);
            EXPECT_TRUE(playback->isPlaying());
            render(mixer, 2);
            EXPECT_FALSE(playback->isPlaying());
        }
    }
}

TEST(Mixer, RunsOnFromAnOffsetIntoItsRepeatsWithoutAGap) {
    // The tone fills its length with whole waves, so any frame lost or added at a seam puts it out of step.
    Mixer mixer;
    // Plays 190 ms to the end and then two whole runs, 1190 ms in all.
    const auto playback = mixer.play(mp3Sound(encodeTone(RATE, 2, 500)), {.startTime = 310, .repeats = 2});
    int completions = 0;
    const auto connection = playback->onComplete.add([&] { ++completions; });

    EXPECT_LT(worstError(render(mixer, 100), 0, 1, 0.31), 0.02);
    EXPECT_NEAR(playback->position(), 410, 0.1);
    EXPECT_TRUE(playback->inFirstRun());

    // 1180 ms since the start, less 190 and one run of 500, is 490 ms into the last run.
    EXPECT_LT(worstError(render(mixer, 1080), 0, 1, 0.41), 0.02);
    EXPECT_NEAR(playback->position(), 490, 0.1);
    EXPECT_FALSE(playback->inFirstRun());
    EXPECT_EQ(completions, 0);

    // Goes past the end, so the last sample is silent. The completion is only looked for after one
    // more round of mixing and polling.
    EXPECT_EQ(render(mixer, 20).back(), 0);
    render(mixer, 20);
    EXPECT_EQ(completions, 1);
}

TEST(Mixer, AnOffsetPastTheEndGoesStraightToTheFirstRepeat) {
    Mixer mixer;
    // The start lies far beyond the 500 ms of the sound, so the tone must begin at its first
    // sample.
    mixer.play(mp3Sound(encodeTone(RATE, 1, 500)), {.startTime = 90000, .repeats = PlayOptions::ENDLESS});
    EXPECT_LT(worstError(render(mixer, 1200), 0, 1), 0.02);
}

TEST(Mixer, AnEmptySoundEndsEvenWhenRepeatedEndlessly) {
    Mixer mixer;
    // Repeats of nothing never move time on, so going round until the buffer is full would not
    // end.
    const auto playback = mixer.play(test::steadySound(0), {.repeats = PlayOptions::ENDLESS});
    render(mixer, 10);
    EXPECT_FALSE(playback->isPlaying());
}

TEST(Mixer, SumsPlaybacksByVolumeAndPan) {
    Mixer mixer;
    const auto sound = test::steadySound(1000, 0.4);
    const auto left = mixer.play(sound, {.volume = 0.5, .pan = -1});
    mixer.play(sound, {.volume = 1, .pan = 0.75});
    mixer.play(sound, {.volume = -0.5});

    const auto samples = render(mixer, 10);
    // The first gives 0.4 * 0.5 = 0.2 on the left alone. The second keeps its full 0.4 on the
    // right, and on the left the square root of 1 - 0.75 halves it to 0.2. A negative volume adds
    // nothing.
    EXPECT_NEAR(samples[0], 0.2 + 0.2, 1e-4);
    EXPECT_NEAR(samples[1], 0.4, 1e-4);
    EXPECT_NEAR(left->leftPeak(), 0.2, 1e-4);
    EXPECT_EQ(left->rightPeak(), 0);
}

TEST(Mixer, GlidesToANewVolumeAndToAStopWhichCompletesNothing) {
    Mixer mixer;
    const auto playback = mixer.play(test::steadySound(100), {});
    const auto connection = playback->onComplete.add([] { ADD_FAILURE(); });
    render(mixer, 10);

    playback->setVolume(0.5);
    auto samples = render(mixer, 10);
    EXPECT_NEAR(samples.front(), 0.5, 0.01);
    EXPECT_NEAR(samples.back(), 0.25, 1e-4);

    playback->stop();
    samples = render(mixer, 200);
    EXPECT_NEAR(samples.front(), 0.25, 0.01);
    // This is 10 ms in, by when the fade must be over.
    EXPECT_EQ(samples[2 * RATE / 100], 0);
    // Stays at the 10 + 10 ms played before the stop. The 200 ms just mixed would have outlasted
    // the sound of 100 ms, so a stopped playback that still ran on would have completed.
    EXPECT_NEAR(playback->position(), 20, 0.1);
}

TEST(Mixer, TurnsALoudMixDownWithoutFlatteningItsWaves) {
    Mixer mixer;
    const auto sound = mp3Sound(encodeTone(RATE, 1, 500));
    // Twelve tones with a peak of 0.5 add up to 6, six times full scale.
    for (int i = 0; i < 12; ++i)
        mixer.play(sound, {});

    for (const float sample : render(mixer, 100))
        ASSERT_LT(std::abs(sample), 1);
    // Once settled, the mix is the tone at twice its level, a peak of 1. Had the peaks been
    // clipped instead, the shape would no longer fit the sine.
    EXPECT_LT(worstError(render(mixer, 100), 0, 2, 0.1), 0.03);
}

TEST(Mixer, CompletesEverySoundHandedToARunningAudioThread) {
    Mixer mixer;
    // Declared after the mixer, so it is stopped and joined before the mixer goes.
    const std::jthread device([&](const std::stop_token& stop) {
        std::array<float, 256> buffer;
        while (!stop.stop_requested())
            mixer.mix(buffer);
    });

    constexpr int COUNT = 500;
    const auto sound = test::steadySound(5);
    std::vector<Connection> connections;
    int completions = 0;
    for (int i = 0; i < COUNT; ++i) {
        // The listener is added while the other thread may already be playing the sound. None is
        // missed, because completions are delivered by poll() on this thread, which is also why a
        // plain int can count them.
        connections.push_back(mixer.play(sound, {})->onComplete.add([&] { ++completions; }));
        mixer.poll();
    }
    // A lost completion would keep this going for ever. The poll after it gives one delivered
    // twice the chance to show.
    while (completions < COUNT)
        mixer.poll();
    mixer.poll();
    EXPECT_EQ(completions, COUNT);
}

TEST(Mixer, AFileThatIsReplacedPlaysOnAndOneCutShortEndsThere) {
    const test::TempFolder folder;
    const files::Path file = folder.path() / "tone.mp3";
    const Bytes stored = encodeTone(RATE, 2, 5000);
    const auto openTone = [&] {
        files::write(file, stored);
        return std::make_shared<Sound>(Sound::Format::Mp3, files::hold(file).value());
    };
    Mixer mixer;

    const auto replaced = mixer.play(openTone(), {});
    // Replaces the file under its name, while the sound goes on reading what it holds.
    files::write(file, asBytes("something else"));
    EXPECT_LT(worstError(render(mixer, 4000), 0, 1), 0.05);
    replaced->stop();

    const SharedSound sound = openTone();
    const auto cut = mixer.play(sound, {.repeats = PlayOptions::ENDLESS});
    render(mixer, 100);
    // This shortens the held file itself. The playback has to end although it repeats endlessly,
    // and play() then gives null for the same sound.
    std::filesystem::resize_file(file, 0);
    render(mixer, 4000);
    EXPECT_FALSE(cut->isPlaying());
    EXPECT_EQ(mixer.play(sound, {}), nullptr);
}

TEST(Sound, RefusesWhatIsNotAWholeSound) {
    const Bytes whole = encodeTone(RATE, 2, 500);
    EXPECT_THROW(mp3Sound({}), Error);
    EXPECT_THROW(mp3Sound(Bytes(5000, 'x')), Error);
    EXPECT_THROW(mp3Sound({whole.begin(), whole.begin() + 20}), Error);
    // Even a single missing byte at the end is noticed.
    EXPECT_THROW(mp3Sound({whole.begin(), whole.end() - 1}), Error);
    EXPECT_THROW(Sound(Sound::Format::Pcm, std::make_shared<Bytes>(7)), Error);
}

TEST(Sound, DamagedMp3IsRefusedOrPlaysToAnEndWithinFullScale) {
    const Bytes whole = encodeTone(RATE, 2, 200);
    std::mt19937 random(1);
    for (int round = 0; round < 200; ++round) {
        Bytes damaged = whole;
        for (int i = 0; i < 20; ++i)
            damaged[random() % damaged.size()] = static_cast<std::uint8_t>(random());

        SharedSound sound;
        try {
            sound = mp3Sound(damaged);
        } catch (const Error&) {
            continue;
        }
        Mixer mixer;
        // Undamaged, this would last 150 + 200 = 350 ms, so 1000 ms leave ample time to end.
        const auto playback = mixer.play(sound, {.startTime = 50, .repeats = 1});
        // A sample that is not a number fails here too, as it compares false with anything.
        for (const float sample : render(mixer, 1000))
            ASSERT_LE(std::abs(sample), 1) << "round " << round;
        EXPECT_FALSE(playback->isPlaying()) << "round " << round;
    }
}

} // namespace
} // namespace qel
