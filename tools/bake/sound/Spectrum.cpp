/*
 * Computes spectra by the recursive radix-2 Fourier transform, and cuts and weights the stretch of
 * wave that goes into it.
 */
#include "bake/sound/Spectrum.h"

#include <array>

namespace qel::bake {

Spectrum fourierTransform(Spectrum input) {
    const std::size_t half = input.size() / 2;
    if (half == 0)
        return input;
    std::array<Spectrum, 2> halves;
    for (std::size_t i = 0; i < input.size(); ++i)
        halves[i % 2].push_back(input[i]);
    const Spectrum even = fourierTransform(std::move(halves[0]));
    const Spectrum odd = fourierTransform(std::move(halves[1]));
    // Each pair of outputs shares one product: half a transform further on, the turning factor
    // only changes sign. The input has already been split, so it can take the result.
    for (std::size_t i = 0; i < half; ++i) {
        const auto turned = odd[i] * std::polar(1.0, -std::numbers::pi * static_cast<double>(i) / half);
        input[i] = even[i] + turned;
        input[i + half] = even[i] - turned;
    }
    return input;
}

Spectrum spectrumAround(WaveView wave, std::size_t centre, std::size_t length) {
    Spectrum window(length);
    for (std::size_t i = 0; i < length; ++i) {
        const std::size_t at = centre + i - length / 2; // Wraps round, out of range, before the start.
        // The weights add up to 2, and a sine puts half its amplitude at the positive frequency,
        // so full scale comes out as 1.
        const double weight = (1 - std::cos(FULL_TURN * static_cast<double>(i) / length)) * 2 / length;
        window[i] = at < wave.size() ? wave[at] * weight : 0;
    }
    return fourierTransform(std::move(window));
}

} // namespace qel::bake
