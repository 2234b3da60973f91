/*
 * Shapes waves with recursive filters that run sample by sample, keep their state in local
 * variables and return a new wave. `resonate` and `reverberation` make their output longer than
 * the input, and feed silence after it so that the tail can ring out. `DelayLine` serves the
 * reverberation, both as a diffuser and as a wall. The feedback makes the order of reads and
 * writes within a sample matter.
 */
#include "bake/sound/Filters.h"

#include <array>

namespace qel::bake {

namespace {

// Kept below half the sample rate, where the tangent in `filter` would run off to infinity.
constexpr double HIGHEST_FREQUENCY = 0.45 * SAMPLE_RATE;
/// Added in feedback paths: numbers that die away to almost nothing are very slow to compute with.
constexpr float DENORMAL_GUARD = 1e-20F;

// A ring in which `_position` marks both the oldest sample and the next to be overwritten. A
// pushed sample is therefore the oldest again after `length()` pushes. It must hold at least one
// sample.
class DelayLine {
public:
    explicit DelayLine(double seconds) : _samples(samplesIn(seconds)) {}

    std::size_t length() const { return _samples.size(); }
    float oldest() const { return _samples[_position]; }

    void push(float sample) {
        _samples[_position] = sample + DENORMAL_GUARD;
        if (++_position == _samples.size())
            _position = 0;
    }

    /// Smears a sample in time without colouring it.
    float diffuse(float sample) {
        constexpr float feedback = 0.62F;
        // Read before the push, which overwrites this slot. A lone 1 comes out as -0.62, then
        // 0.6156 one length later, then 0.62 times the last after each further length; the squares
        // add up to 1, so no energy is gained or lost.
        const float delayed = oldest();
        const float fed = sample + feedback * delayed;
        push(fed);
        return delayed - feedback * fed;
    }

private:
    Wave _samples;
    std::size_t _position = 0;
};

} // namespace

// A state variable filter with trapezoidal integration, which puts up with a cutoff that moves at
// each sample. `frequency` must be at least as long as the input, and `sharpness` must not be 0.
Wave filter(WaveView input, Pass pass, WaveView frequency, double sharpness) {
    Wave out(input.size());
    const double damping = 1 / sharpness;
    double bandState = 0;
    double lowState = 0;
    double g = 0;
    double scale = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        // The tangent is costly, so a steady frequency pays for it once.
        if (i == 0 || frequency[i] != frequency[i - 1]) {
            g = std::tan(std::numbers::pi * std::clamp<double>(frequency[i], 1, HIGHEST_FREQUENCY) /
                         SAMPLE_RATE);
            scale = 1 / (1 + g * (g + damping));
        }
        const double high = (input[i] + DENORMAL_GUARD - (damping + g) * bandState - lowState) * scale;
        const double band = g * high + bandState;
        const double low = g * band + lowState;
        bandState = g * high + band;
        lowState = g * band + low;
        // The raw band peaks at `sharpness`; the damping brings that peak to 1.
        out[i] = static_cast<float>(pass == Pass::Low ? low : pass == Pass::High ? high : band * damping);
    }
    return out;
}

// Adds up one two-pole resonator for each mode. A single 1 at the input makes a mode ring as a
// sine of size `gain` that shrinks by `radius` at each sample.
Wave resonate(WaveView input, std::span<const Mode> modes) {
    double longest = 0;
    for (const Mode& mode : modes)
        longest = std::max(longest, mode.decay);
    Wave out(input.size() + samplesIn(longest));
    for (const Mode& mode : modes) {
        // Too high a mode is dropped, not lowered to a wrong pitch, though its decay still counts
        // towards the length.
        if (mode.frequency >= HIGHEST_FREQUENCY)
            continue;
        const double angle = FULL_TURN * mode.frequency / SAMPLE_RATE;
        const double radius = decayFactor(mode.decay);
        const double drive = mode.gain * std::sin(angle);
        const double feedback = 2 * radius * std::cos(angle);
        double last = 0;
        double beforeLast = 0;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const double push = (i < input.size() ? input[i] * drive : 0) + DENORMAL_GUARD;
            const double now = push + feedback * last - radius * radius * beforeLast;
            beforeLast = last;
            last = now;
            out[i] += static_cast<float>(now);
        }
    }
    return out;
}

// Reads between samples along a cubic curve through the four nearest, counting those beyond the
// ends as 0. A steady speed of 2 turns 1000 samples into 500.
Wave changeSpeed(WaveView input, WaveView speed) {
    constexpr double slowest = 0.05;
    Wave out;
    for (double position = 0; position < static_cast<double>(input.size());) {
        const auto i = static_cast<std::size_t>(position);
        const double x = position - static_cast<double>(i);
        const double a = i > 0 ? input[i - 1] : 0;
        const double b = input[i];
        const double c = i + 1 < input.size() ? input[i + 1] : 0;
        const double d = i + 2 < input.size() ? input[i + 2] : 0;
        const double curve = c - a + x * (2 * a - 5 * b + 4 * c - d + x * (3 * (b - c) + d - a));
        out.push_back(static_cast<float>(b + 0.5 * x * curve));
        // The floor keeps the loop moving when the speed is 0 or negative, and holds the result to
        // about 20 times the input's length.
        position += std::max<double>(speed[i], slowest);
    }
    return out;
}

Wave reverberation(WaveView input, double decay, Dice& dice) {
    constexpr std::array diffuserSeconds{0.0031, 0.0047, 0.0083, 0.0127};
    constexpr std::array wallSeconds{0.0231, 0.0293, 0.0359, 0.0413, 0.0479, 0.0557, 0.0631, 0.0733};
    constexpr std::size_t wallCount = wallSeconds.size();
    constexpr double spread = 0.08;
    constexpr float brightness = 0.6F;

    std::vector<DelayLine> diffusers;
    // The dice are thrown for the diffusers first and then for the walls; another order would give
    // another room for the same name.
    for (const double seconds : diffuserSeconds)
        diffusers.emplace_back(seconds * (1 + spread * dice.either()));
    std::vector<DelayLine> walls;
    std::array<float, wallCount> loss{};
    for (std::size_t w = 0; w < wallCount; ++w) {
        walls.emplace_back(wallSeconds[w] * (1 + spread * dice.either()));
        // The loss covers a whole trip along the wall's line, so that long and short lines die
        // away at the same rate.
        loss[w] = static_cast<float>(decayFactor(decay, static_cast<double>(walls[w].length())));
    }

    Wave out(input.size() + samplesIn(decay));
    std::array<float, wallCount> echo{};
    for (std::size_t i = 0; i < out.size(); ++i) {
        float sample = i < input.size() ? input[i] : 0;
        for (DelayLine& diffuser : diffusers)
            sample = diffuser.diffuse(sample);
        float sum = 0;
        for (std::size_t w = 0; w < wallCount; ++w) {
            // This smoothing lets high frequencies fade sooner than low ones.
            echo[w] += brightness * (walls[w].oldest() * loss[w] - echo[w]);
            sum += echo[w];
        }
        // Each wall passes its echo on to all the others, in a way that neither adds nor loses energy.
        const float shared = sum * 2 / wallCount;
        // If one echo is 1 and the rest are 0, `shared` is 0.25: one wall gets 0.75 and seven get
        // -0.25, whose squares still add up to 1. Taking the next wall's echo moves sound from
        // line to line.
        for (std::size_t w = 0; w < wallCount; ++w)
            walls[w].push(echo[(w + 1) % wallCount] - shared + (w % 2 == 0 ? sample : -sample));
        out[i] = sum / std::sqrt(static_cast<float>(wallCount));
    }
    return out;
}

} // namespace qel::bake
