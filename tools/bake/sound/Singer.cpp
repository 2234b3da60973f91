/*
 * Makes a sung tone in three passes over one wave: a train of throat pulses mixed with hiss, five
 * resonators in series, and a division by the local level. Pulses and resonators carry state from
 * sample to sample, so the samples must be worked through in order.
 */
#include "bake/sound/Singer.h"

#include "bake/sound/Generators.h"

namespace qel::bake {

namespace {

constexpr std::array UPPER_FORMANTS{3500.0, 4500.0};
constexpr std::array BANDWIDTHS{90.0, 110.0, 170.0, 260.0, 350.0};
constexpr std::size_t SAMPLES_PER_MOUTH_MOVE = 16;

// A two-pole resonator that keeps its last two outputs, so retuning it in mid-wave does not
// restart it. The input weight of 1 - _first - _second holds the gain at zero hertz to 1 wherever
// the peak lies.
class Formant {
public:
    void tune(double frequency, double bandwidth) {
        // A positive bandwidth keeps the radius below 1; at 1 or more the feedback would never die
        // away.
        const double radius = std::exp(-std::numbers::pi * bandwidth / SAMPLE_RATE);
        _first = 2 * radius * std::cos(FULL_TURN * frequency / SAMPLE_RATE);
        _second = -radius * radius;
    }

    double pass(double sample) {
        const double now = (1 - _first - _second) * sample + _first * _last + _second * _beforeLast;
        _beforeLast = _last;
        _last = now;
        return now;
    }

private:
    double _first = 0;
    double _second = 0;
    double _last = 0;
    double _beforeLast = 0;
};

/// The puffs of air from the vocal folds, with the hiss of what leaks past them.
Wave throat(const Singer& voice, Dice& dice) {
    const double openShare = std::lerp(0.8, 0.4, voice.effort);
    const double smoothing = std::lerp(0.3, 0.95, voice.effort);
    Wave out(voice.pitch.size());
    double phase = 0;
    double detune = 1;
    double strength = 1;
    double smoothed = 0;
    bool weakCycle = false;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double step = voice.pitch[i] * detune / SAMPLE_RATE;
        // Zero until the phase passes 1 - openShare. An effort of 0.4 gives an openShare of 0.64,
        // so the folds part at phase 0.36 and open reaches 1 as the cycle ends.
        const double open = std::max(0.0, 1 - (1 - phase) / openShare);
        // The curve rises to 1/3, falls to -1 and averages zero over the open part. The correction
        // is for the jump from -1 back to 0 at the wrap.
        const double puff = open * (2 - 3 * open) + stepCorrection(phase, step) / 2;
        smoothed += smoothing * (puff * strength - smoothed);
        const double hiss = dice.either() * (0.5 + 0.5 * open);
        out[i] = static_cast<float>(std::lerp(smoothed, hiss, static_cast<double>(voice.breath[i])));
        phase += step;
        // Chance is drawn anew only at the wrap, so detune and strength hold for a whole cycle. At
        // a grain of 1 every other cycle loses 0.6 of its strength.
        if (phase >= 1) {
            phase -= std::floor(phase);
            weakCycle = !weakCycle;
            detune = 1 + (0.004 + 0.06 * voice.grain) * dice.either();
            strength = 1 - voice.grain * (weakCycle ? 0.6 : 0) - (0.05 + 0.3 * voice.grain) * dice.unit();
        }
    }
    return out;
}

/// A harmonic that meets a formant is many times louder than one that misses it; this takes that out.
void evenOut(Wave& wave) {
    const std::size_t reach = samplesIn(0.02);
    std::vector<double> energyBefore(wave.size() + 1);
    for (std::size_t i = 0; i < wave.size(); ++i)
        energyBefore[i + 1] = energyBefore[i] + wave[i] * wave[i];
    for (std::size_t i = 0; i < wave.size(); ++i) {
        // The sums were taken beforehand, so overwriting the wave does not disturb later windows.
        // The min keeps the unsigned index from wrapping near the start.
        const std::size_t from = i - std::min(i, reach);
        const std::size_t to = std::min(i + reach, wave.size());
        const double power = (energyBefore[to] - energyBefore[from]) / static_cast<double>(to - from);
        wave[i] = static_cast<float>(wave[i] / std::sqrt(power + 1e-9));
    }
}

} // namespace

Wave sing(const Singer& voice, Dice& dice) {
    Wave wave = throat(voice, dice);
    std::array<Formant, BANDWIDTHS.size()> mouth;
    for (std::size_t i = 0; i < wave.size(); ++i) {
        // Holds for sample 0 too, so no formant runs before it is tuned.
        if (i % SAMPLES_PER_MOUTH_MOVE == 0) {
            const double pitch = voice.pitch[i];
            for (std::size_t f = 0; f < mouth.size(); ++f) {
                const std::size_t moving = voice.formants.size();
                // BANDWIDTHS must have one entry for each moving and each upper formant, here 3 +
                // 2.
                const double place = f < moving ? voice.formants[f][i] : UPPER_FORMANTS[f - moving];
                // A high voice opens its mouth to keep the first formant above the note.
                mouth[f].tune(std::max(place * voice.size, pitch),
                              BANDWIDTHS[f] * (1 + voice.breath[i]) + 0.15 * pitch);
            }
        }
        double sample = wave[i];
        for (Formant& formant : mouth)
            sample = formant.pass(sample);
        wave[i] = static_cast<float>(sample);
    }
    evenOut(wave);
    return wave;
}

} // namespace qel::bake
