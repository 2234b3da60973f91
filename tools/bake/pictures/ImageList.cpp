/*
 * Hands out the numbers that follow a prefix in an atlas's texture names. `reserve` has to come
 * first, because `numberOf` takes the lowest free number and could otherwise use one that is
 * wanted later; `finish` comes last and fills what is left open.
 */
#include "bake/pictures/ImageList.h"

#include "platform/core/Text.h"

namespace qel::bake {

void ImageList::reserve(int number, const LuaValue& picture) {
    _taken.insert(number);
    _atlas.name(concat(_prefix, number), _atlas.store(Picture(picture).whole()));
}

int ImageList::numberOf(Cutting cutting) {
    const int stored = _atlas.store(std::move(cutting));
    const auto [entry, isNew] = _numberOfStored.try_emplace(stored);
    if (isNew) {
        // With 0 and 2 reserved, the first new cutting gets 1 and the next one 3.
        while (!_taken.insert(_firstFree).second)
            ++_firstFree;
        entry->second = _firstFree;
        _atlas.name(concat(_prefix, _firstFree), stored);
    }
    return entry->second;
}

const std::vector<ImageList::Image>& ImageList::imagesOf(const LuaValue& description, double alpha,
                                                         bool whole) {
    // The same description at the same opacity is rasterised once. References to a map's values
    // stay valid as entries are added, so callers may keep the result.
    const auto [entry, isNew] = _images.try_emplace({description.identity(), alpha, whole});
    if (isNew) {
        const Picture picture(description);
        for (const Cutting& cutting : whole ? std::vector{picture.whole()} : picture.tiles()) {
            // The drawing's origin, measured from the corner of the cutting: a box that starts at
            // -20 has its pivot at 20.
            const Point pivot{0.0 - cutting.box.x, 0.0 - cutting.box.y};
            entry->second.push_back({numberOf(cutting.faded(alpha)), pivot, picture.resolution()});
        }
    }
    return entry->second;
}

void ImageList::finish() {
    // With 0 and 3 taken the count is 4, so 1 and 2 get clear images. An empty list still gets
    // number 0.
    const int count = _taken.empty() ? 1 : *_taken.rbegin() + 1;
    for (int number = 0; number < count; ++number) {
        if (_taken.insert(number).second)
            _atlas.name(concat(_prefix, number),
                        _atlas.store({{}, Bitmap(2 + 2 * PADDING, 2 + 2 * PADDING)}));
    }
}

} // namespace qel::bake
