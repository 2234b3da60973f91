#pragma once

#include "bake/pictures/AtlasBuilder.h"

#include <map>
#include <set>
#include <tuple>

namespace qel::bake {

/// The numbered textures of one prefix of an atlas. Clips that share the prefix share the list.
class ImageList {
public:
    /// One image of a picture: all of it, or a tile.
    struct Image {
        int number;
        Point pivot;
        double resolution;
    };

    ImageList(AtlasBuilder& atlas, std::string prefix) : _atlas(atlas), _prefix(std::move(prefix)) {}

    /// Gives a number to a picture that the game asks for by name. Call it before `imagesOf`.
    void reserve(int number, const LuaValue& picture);

    /// The images that draw a picture at an opacity; one alone if it must stay `whole`.
    const std::vector<Image>& imagesOf(const LuaValue& picture, double alpha, bool whole);

    /// Fills the gaps in the numbers, which the game's lists cannot have. Every list gets a first entry.
    void finish();

private:
    int numberOf(Cutting cutting);

    AtlasBuilder& _atlas;
    std::string _prefix;
    std::set<int> _taken;
    int _firstFree = 0;
    std::map<int, int> _numberOfStored;
    std::map<std::tuple<const void*, double, bool>, std::vector<Image>> _images;
};

} // namespace qel::bake
