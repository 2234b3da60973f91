#include "bake/sound/Speech.h"

#include "bake/sound/Filters.h"
#include "bake/sound/Sampler.h"
#include "platform/core/Error.h"

#include <flite/flite.h>

#include <cstdlib>
#include <memory>
#include <mutex>

extern "C" cst_voice* register_cmu_us_slt(const char* folder);

namespace qel::bake {

namespace {

/// How far the pitch strays, as a share of it: a storyteller's, wider than the voice's own.
constexpr double LIVELINESS = 0.17;

} // namespace

Wave readAloud(const std::string& text, double pitch, double pace) {
    // The speech library has one voice for all callers and takes its noise from `rand`, so it speaks
    // one line at a time, from the same seed, after the only other user of `rand` has had its turn.
    static std::mutex oneAtATime;
    startSampler();
    const std::scoped_lock lock(oneAtATime);
    static cst_voice* const voice = (flite_init(), register_cmu_us_slt(nullptr));
    std::srand(1);

    flite_feat_set_float(voice->features, "int_f0_target_mean", static_cast<float>(pitch));
    flite_feat_set_float(voice->features, "int_f0_target_stddev", static_cast<float>(pitch * LIVELINESS));
    flite_feat_set_float(voice->features, "duration_stretch", static_cast<float>(1 / pace));
    const std::unique_ptr<cst_wave, decltype(&delete_wave)> spoken(flite_text_to_wave(text.c_str(), voice),
                                                                   delete_wave);
    if (!spoken)
        throw Error("cannot speak \"" + text + "\"");

    Wave wave(spoken->samples, spoken->samples + spoken->num_samples);
    for (float& sample : wave)
        sample /= 32768;
    const auto rate = static_cast<float>(spoken->sample_rate);
    wave = changeSpeed(wave, Wave(wave.size(), rate / SAMPLE_RATE));
    return filter(wave, Pass::Low, Wave(wave.size(), rate / 2), 1);
}

} // namespace qel::bake
