#pragma once

#include "mokto/data/MoktoButton.h"
#include "mokto/data/MoktoTimeline.h"

namespace qel {

/// A stored animation: a tree of timelines whose frames place images, timelines and buttons. It holds no
/// pictures; an image is an index into the textures of whoever plays it. Once loaded it never changes,
/// so any number of players can share it.
struct MoktoClip final {
    std::vector<MoktoTimeline> timelineLibrary;
    std::vector<MoktoButton> buttonLibrary;
    /// The dotted path of each referencable instance, by path ID. The root's is empty.
    std::vector<std::string> pathLibrary;
    /// Only its `libraryID` and `pathID` count.
    MoktoLayer root;
    /// Stored, but the root is always drawn untransformed.
    Matrix originalTransform;

    /// Not stored: where the clip was read from, for messages.
    std::string source;
    /// Not stored: one more than the highest image ID, worked out when the clip is read.
    int texturesNeeded = 0;
};

} // namespace qel
