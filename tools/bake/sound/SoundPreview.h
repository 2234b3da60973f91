#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace qel::bake {

/// Draws a contact sheet of the baked sounds whose asset ids start with one of the prefixes: for each its
/// name, length, loudness and peak, its spectrogram with a tick at every octave from 125 Hz, and its outline.
void previewSounds(const std::filesystem::path& assets, const std::vector<std::string>& prefixes,
                   const std::filesystem::path& png);

} // namespace qel::bake
