#pragma once

#include "bake/sound/Wave.h"

#include <complex>

namespace qel::bake {

using Spectrum = std::vector<std::complex<double>>;

/// The discrete Fourier transform of a length that is a power of two.
Spectrum fourierTransform(Spectrum input);

/// The spectrum of `length` samples centred on `centre`, through a Hann window scaled so that a full-scale
/// sine peaks at 1. Samples outside the wave count as silence.
Spectrum spectrumAround(WaveView wave, std::size_t centre, std::size_t length);

} // namespace qel::bake
