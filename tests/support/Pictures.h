#pragma once

#include "platform/image/Bitmap.h"

#include <initializer_list>
#include <ostream>
#include <string>

namespace qel {

void PrintTo(const Colour& colour, std::ostream* out);

namespace test {

/// A bitmap from rows of letters: R, G, B, W and K are opaque red, green, blue, white and black, h is
/// half-transparent white, and a dot is empty. Each letter fills a square with the side `zoom`.
Bitmap picture(std::initializer_list<std::string_view> rows, int zoom = 1);

/// The other way round, with a blank between the rows and ? for any other colour.
std::string letters(const Bitmap& bitmap);

/// The greatest difference in any channel of any pixel, between bitmaps of one size.
int greatestDifference(const Bitmap& first, const Bitmap& second);

} // namespace test
} // namespace qel
