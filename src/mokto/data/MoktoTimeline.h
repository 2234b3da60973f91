#pragma once

#include "mokto/data/MoktoFrame.h"

#include <map>
#include <string>

namespace qel {

/// A run of frames, numbered from 1.
struct MoktoTimeline final {
    /// Indexed by frame number. Playback never reaches entry 0; it is left empty, so that an instance
    /// sent there shows nothing.
    std::vector<MoktoFrame> frames;
    int framesNum = 0;
    std::map<std::string, int, std::less<>> frameLabels;
    /// The most images that one drawing needs, those of nested timelines and buttons included.
    int maxImages = 0;

    /// 0 for a label that the timeline lacks.
    int frameOf(std::string_view label) const {
        const auto found = frameLabels.find(label);
        return found != frameLabels.end() ? found->second : 0;
    }

    bool operator==(const MoktoTimeline&) const = default;
};

} // namespace qel
