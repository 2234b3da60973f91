#pragma once

#include "mokto/data/MoktoClip.h"

#include <optional>
#include <unordered_map>

namespace qel {

/// Works out, from the leaves up, what each timeline of a clip can put on screen, and throws an `Error` at
/// a timeline that contains itself, at a path that does not follow its parent's, and at instances that can
/// be present together under one path ID. The clip's IDs must be known to be in range.
class MoktoSurvey {
public:
    /// Each is a quad in every player of the clip.
    static constexpr int MOST_IMAGES = 1 << 16;

    explicit MoktoSurvey(const MoktoClip& clip);

    /// The most images in one drawing of the timeline.
    int imagesNeeded(int timelineID) const { return _summaries[timelineID].images; }

private:
    struct Summary {
        bool started = false;
        /// The levels of timelines from this one down; 0 until its survey is over.
        int height = 0;
        int images = 0;
        /// Every instance that can appear inside it, at any depth.
        std::vector<int> instances;
        /// What the paths of its referencable children have before their own names, and one that differs.
        std::optional<std::string_view> parentPath;
        std::optional<std::string_view> otherParentPath;
    };

    void survey(int timelineID, int depth);
    int surveyFrame(const MoktoFrame& frame, int timelineID);
    int surveyLayer(const MoktoLayer& layer, int timelineID);
    void noteParentPath(Summary& summary, int pathID) const;
    int instanceOf(const MoktoLayer& layer);
    void claim(int instance, int timelineID);

    /// The last frame and the last timeline in which an instance was met.
    struct Sighting {
        int pathID;
        int frame = -1;
        int timelineID = -1;
    };

    const MoktoClip& _clip;
    std::vector<Summary> _summaries;
    /// By instance: first the referencable ones, by path ID, then the other timelines as they are met.
    std::vector<Sighting> _sightings;
    std::unordered_map<int, int> _instanceOfKey;
    int _frame = 0;
    std::size_t _claimsLeft;
};

} // namespace qel
