/*
 * Renders notes from a sound font through FluidSynth, faster or slower than real time, into one
 * mono wave. `playNotes` turns notes into sorted start and end events, renders up to the sample of
 * an event before sending it, and then lets the last notes ring out.
 */
#include "bake/sound/Sampler.h"

#include "platform/core/Error.h"
#include "platform/core/Text.h"

#include <fluidsynth.h>

#include <memory>
#include <mutex>
#include <tuple>

namespace qel::bake {

namespace {

constexpr double LONGEST_RELEASE = 4;
constexpr double RELEASE_STEP = 0.05;

/// A synthesizer of its own for each part, so that no part can hear what was played before it.
class Synthesizer {
public:
    Synthesizer() {
        fluid_settings_setnum(_settings.get(), "synth.sample-rate", SAMPLE_RATE);
        // Without these effects only voices make sound, so `playNotes` can stop once none is
        // active.
        fluid_settings_setint(_settings.get(), "synth.reverb.active", 0);
        fluid_settings_setint(_settings.get(), "synth.chorus.active", 0);
        fluid_settings_setint(_settings.get(), "synth.lock-memory", 0);
        // Unpacking the whole font takes seconds; one instrument takes a moment.
        fluid_settings_setint(_settings.get(), "synth.dynamic-sample-loading", 1);
        _synth.reset(new_fluid_synth(_settings.get()));
        if (!_synth)
            throw Error("the synthesizer cannot start");
    }

    fluid_synth_t* get() const { return _synth.get(); }

    void choose(int bank, int program) {
        const int font = fluid_synth_sfload(get(), QEL_SOUND_FONT, 0);
        if (font == FLUID_FAILED)
            throw Error(concat("cannot read the sound font ", QEL_SOUND_FONT));
        if (fluid_synth_program_select(get(), 0, font, bank, program) == FLUID_FAILED)
            throw Error(concat("the sound font has no instrument ", program, " in bank ", bank));
    }

    // Extends `out` to `end` samples, adding the right channel onto the left. Events at the same
    // sample render nothing between them, so a chord starts together.
    void renderUntil(Wave& out, std::size_t end) {
        const std::size_t from = out.size();
        if (end <= from)
            return;
        Wave right(end - from);
        out.resize(end);
        fluid_synth_write_float(get(), static_cast<int>(right.size()), &out[from], 0, 1, right.data(), 0, 1);
        for (std::size_t i = 0; i < right.size(); ++i)
            out[from + i] += right[i];
    }

private:
    // Declared before the synthesizer so that it is destroyed after it, as the synthesizer uses
    // these settings while it lives.
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> _settings{new_fluid_settings(),
                                                                                  delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> _synth{nullptr, delete_fluid_synth};
};

} // namespace

void startSampler() {
    static std::once_flag started;
    // Makes one synthesizer and drops it; callers on other threads wait here until that is done.
    std::call_once(started, [] { Synthesizer first; });
}

Wave playNotes(int bank, int program, std::span<const Note> notes) {
    // Sample, velocity, key. Velocity 0 ends a note, and sorts before a note that starts at the same time.
    std::vector<std::tuple<std::size_t, int, int>> events;
    for (const Note& note : notes) {
        // A velocity of 0 would be taken for an end, hence the lower bound of 1.
        events.emplace_back(samplesIn(note.start), std::clamp(note.velocity, 1, 127), note.key);
        // At least one sample after the start: at the same sample the end would sort first, and
        // the note would be left sounding.
        events.emplace_back(std::max(samplesIn(note.start + note.length), samplesIn(note.start) + 1), 0,
                            note.key);
    }
    // When a key is repeated without a gap, the old note is ended before the new one starts, not
    // the new one straight after its start.
    std::ranges::sort(events);

    startSampler();
    Synthesizer synth;
    synth.choose(bank, program);
    Wave out;
    for (const auto& [sample, velocity, key] : events) {
        synth.renderUntil(out, sample);
        // No audio is rendered between the two counts, so an unchanged count is taken to mean that
        // the key started no voice.
        const int sounding = fluid_synth_get_active_voice_count(synth.get());
        fluid_synth_noteon(synth.get(), 0, key, velocity);
        if (velocity > 0 && fluid_synth_get_active_voice_count(synth.get()) == sounding)
            throw Error(concat("key ", key, " is out of the range of instrument ", program));
    }
    // Some instruments fade very slowly, so the tail is capped. It grows in steps of 0.05 seconds
    // and may end with a little silence; with no notes the result is empty.
    const std::size_t limit = out.size() + samplesIn(LONGEST_RELEASE);
    while (out.size() < limit && fluid_synth_get_active_voice_count(synth.get()) > 0)
        synth.renderUntil(out, out.size() + samplesIn(RELEASE_STEP));
    return out;
}

} // namespace qel::bake
