/*
 * Makes raw waves one sample at a time, from a running phase or from dice. Controls such as pitch
 * and rate are read at each sample, and progress is accumulated, so a change of control bends the
 * wave without a jump in phase.
 */
#include "bake/sound/Generators.h"

namespace qel::bake {

namespace {

double sawAt(double phase, double phaseStep) {
    return 1 - 2 * phase + stepCorrection(phase, phaseStep);
}

double shapeAt(Shape shape, double phase, double phaseStep) {
    switch (shape) {
    case Shape::Sine:
        return std::sin(FULL_TURN * phase);
    case Shape::Triangle:
        // Starts at 0 and rises, as the sine does: phase 0.25 gives 1, and 0.75 gives -1.
        return 1 - 4 * std::abs(std::fmod(phase + 0.25, 1) - 0.5);
    case Shape::Saw:
        return sawAt(phase, phaseStep);
    case Shape::Square:
        // Two saws half a cycle apart: at phase 0.25, 0.5 - -0.5 = 1.
        return sawAt(phase, phaseStep) - sawAt(std::fmod(phase + 0.5, 1), phaseStep);
    }
    return 0;
}

} // namespace

double stepCorrection(double phase, double phaseStep) {
    // At phase 0 this gives -1, which puts the saw at 0, midway through its jump. A step of 0
    // meets neither condition, so nothing is divided by it.
    if (phase < phaseStep) {
        const double x = 1 - phase / phaseStep;
        return -x * x;
    }
    if (phase > 1 - phaseStep) {
        const double x = 1 - (1 - phase) / phaseStep;
        return x * x;
    }
    return 0;
}

Wave tone(WaveView pitch, Shape shape) {
    Wave out(pitch.size());
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double step = std::clamp(static_cast<double>(pitch[i]) / SAMPLE_RATE, 0.0, 0.5);
        out[i] = static_cast<float>(shapeAt(shape, phase, step));
        phase += step;
        phase -= std::floor(phase);
    }
    return out;
}

Wave whiteNoise(std::size_t length, Dice& dice) {
    Wave out(length);
    for (float& sample : out)
        sample = static_cast<float>(dice.either());
    return out;
}

Wave pulses(WaveView rate, double irregularity, Dice& dice) {
    Wave out(rate.size());
    double untilNext = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (untilNext <= 0) {
            out[i] = static_cast<float>(i == 0 ? 1 : 1 - irregularity * dice.unit());
            // Counted in clicks, not seconds, so a new rate acts at once. Adding keeps the
            // overshoot, and the average rate with it.
            untilNext += 1 + irregularity * dice.either();
        }
        untilNext -= static_cast<double>(rate[i]) / SAMPLE_RATE;
    }
    return out;
}

Wave wander(std::size_t length, double rate, Dice& dice) {
    Wave out(length);
    double from = dice.either();
    double to = dice.either();
    double along = 0;
    for (float& sample : out) {
        // The curve is flat at both ends, so courses join without a kink.
        sample = static_cast<float>(std::lerp(from, to, along * along * (3 - 2 * along)));
        along += rate / SAMPLE_RATE;
        if (along >= 1) {
            along = 0;
            from = to;
            to = dice.either();
        }
    }
    return out;
}

} // namespace qel::bake
