#pragma once

#include "mokto/data/MoktoClip.h"

#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace qel::test {

/// One instance of a small animation, with what is inside it. Instances with the same path are the same
/// instance to a player, and a nameless one cannot be addressed.
///
///     makeClip(timeline("", 2, {timeline("door", 30, {image()}).at(100, 0), image("dust").during(2, 2)}))
struct ClipPart {
    ClipPart at(double x, double y) const;

    /// Present only on these frames of the timeline that holds it.
    ClipPart during(int first, int last) const;

    std::string name;
    int frames = 0; ///< 0 for an image
    int imageID = 0;
    std::vector<std::string> labels; ///< of frames 1, 2, ...
    std::vector<ClipPart> children;
    Matrix matrix;
    int firstFrame = 1;
    int lastFrame = std::numeric_limits<int>::max();
};

ClipPart image(std::string name = "", int imageID = 0);
ClipPart timeline(std::string name, int frames, std::vector<ClipPart> children = {});

/// A timeline with one frame for each label.
ClipPart labelled(std::string name, std::vector<std::string> labels, std::vector<ClipPart> children = {});

std::shared_ptr<MoktoClip> makeClip(const ClipPart& root);

} // namespace qel::test
