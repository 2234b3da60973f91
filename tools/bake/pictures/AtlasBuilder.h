#pragma once

#include "bake/core/Job.h"
#include "bake/pictures/Picture.h"

#include <unordered_map>

namespace qel::bake {

/// Collects named pictures, keeps identical ones once, packs them into at most four parts and writes each
/// part for both builds: a description, a compressed texture and a half-size PNG.
class AtlasBuilder {
public:
    /// Stores the pixels, unless the same are there already, and answers their number.
    int store(Cutting cutting);

    /// Gives stored pixels a texture name. With a frame the texture is bigger than they are.
    void name(std::string name, int stored, std::optional<Rect> frame = {});

    /// `file` is the atlas's asset id without extension. Throws `Error` when the pictures do not fit.
    void write(JobContext& context, const std::string& file) const;

private:
    struct Name {
        std::string text;
        int stored;
        std::optional<Rect> frame;
    };

    /// One texture: its width, how far down it is used, and the corner of each padded picture that it holds,
    /// by stored number.
    struct Part {
        int width = 0;
        int usedHeight = 0;
        std::unordered_map<int, Box> places;
    };

    Part pack(const std::vector<int>& stored, int width) const;
    Part packSmallest(const std::vector<int>& stored) const;
    void writePart(JobContext& context, const std::string& file, const Part& part) const;

    std::vector<Bitmap> _stored;
    std::unordered_multimap<std::size_t, int> _storedByHash;
    std::vector<Name> _names;
};

} // namespace qel::bake
