#pragma once

#include <string>

namespace qel::bake {

/// The same picture, quicker to draw. Every element with an `opacity` is drawn through a layer as large as
/// the whole picture; a shape that is only filled or only stroked looks the same with see-through paint.
std::string foldOpacity(const std::string& svg);

} // namespace qel::bake
