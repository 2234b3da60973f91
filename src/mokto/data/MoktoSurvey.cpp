/*
 * Folds a clip's timelines into summaries, children before parents, so that each is surveyed once
 * however often it is placed. The constructor does all the work: it goes through the library, then
 * places the root in an extra timeline, and throws at the first fault. Frames are numbered across
 * the whole survey, so a sighting that already bears the current number means that one instance
 * was met twice in one frame. The sightings are shared, so the frames of one timeline must be
 * surveyed in an unbroken run.
 */
#include "mokto/data/MoktoSurvey.h"

#include "platform/core/Require.h"

#include <algorithm>

namespace qel {

namespace {

constexpr int deepestNesting = 100;

// The work grows with frames times instances. Real clips stay far below this; a crafted one is cut short.
constexpr std::size_t baseClaims = 4'000'000;
constexpr std::size_t claimsPerLayer = 200;

} // namespace

MoktoSurvey::MoktoSurvey(const MoktoClip& clip)
    : _clip(clip), _summaries(clip.timelineLibrary.size()), _claimsLeft(baseClaims) {
    for (int pathID = 0; pathID < std::ssize(clip.pathLibrary); ++pathID)
        _sightings.push_back({pathID});
    for (int timelineID = 0; timelineID < std::ssize(_summaries); ++timelineID)
        survey(timelineID, 1);

    const MoktoLayer root{clip.root.libraryID, MoktoLayer::TIMELINE, clip.root.pathID};
    // The root is checked as the one layer of a timeline above all the others.
    const int stageID = static_cast<int>(_summaries.size());
    _summaries.emplace_back();
    // Claims the root's own path, so a layer inside that reuses its path ID is refused. It also
    // requires the paths of the root's referencable children to have no dot.
    surveyFrame({{root}, 1}, stageID);
}

void MoktoSurvey::survey(int timelineID, int depth) {
    Summary& summary = _summaries[timelineID];
    if (summary.height > 0)
        return;
    // Started but still without a height means that the recursion has come back to a timeline
    // above.
    require(!summary.started, "timeline ", timelineID, " contains itself");
    require(depth <= deepestNesting, "timelines are nested too deeply");
    summary.started = true;

    // All children come first, since the sightings can follow only one timeline at a time.
    const std::vector<MoktoFrame>& frames = _clip.timelineLibrary[timelineID].frames;
    int below = 0;
    for (const MoktoFrame& frame : frames) {
        for (const MoktoLayer& layer : frame.layers) {
            if (layer.type == MoktoLayer::TIMELINE) {
                survey(layer.libraryID, depth + 1);
                below = std::max(below, _summaries[layer.libraryID].height);
            }
        }
    }
    // A child surveyed earlier returns at once, so its levels never count in `depth`. Placing one
    // of height 100 is refused here, though `depth` may be only 1.
    require(below < deepestNesting, "timelines are nested too deeply");

    for (const MoktoFrame& frame : frames)
        summary.images = std::max(summary.images, surveyFrame(frame, timelineID));
    summary.height = below + 1;
}

int MoktoSurvey::surveyFrame(const MoktoFrame& frame, int timelineID) {
    ++_frame;
    _claimsLeft += claimsPerLayer * frame.layers.size();
    int images = 0;
    for (const MoktoLayer& layer : frame.layers) {
        images += surveyLayer(layer, timelineID);
        // Checked after each layer: the sum so far and the next child are both at most 65536, so
        // the addition cannot overflow.
        require(images <= MOST_IMAGES, "timeline ", timelineID, " draws too many images");
    }
    return images;
}

int MoktoSurvey::surveyLayer(const MoktoLayer& layer, int timelineID) {
    if (layer.referencable)
        noteParentPath(_summaries[timelineID], layer.pathID);
    if (layer.referencable || layer.type == MoktoLayer::TIMELINE)
        claim(instanceOf(layer), timelineID);
    if (layer.type != MoktoLayer::TIMELINE)
        return 1;

    const Summary& child = _summaries[layer.libraryID];
    // Nested timelines can stand at different frames, so all their instances count as present at
    // once.
    for (const int instance : child.instances)
        claim(instance, timelineID);
    if (layer.referencable) {
        const std::string& path = _clip.pathLibrary[layer.pathID];
        // A child without referencable children has neither and passes. If two parents differ, at
        // least one of them is not `path`, so one differing example is enough.
        for (const auto& parentPath : {child.parentPath, child.otherParentPath})
            require(parentPath.value_or(path) == path, "a child of \"", path, "\" has a path under \"",
                    parentPath.value_or(path), '"');
    }
    return child.images;
}

void MoktoSurvey::noteParentPath(Summary& summary, int pathID) const {
    const std::string_view path = _clip.pathLibrary[pathID];
    const std::size_t dot = path.rfind('.');
    // "hero.arm.hand" gives "hero.arm", and "hero" gives the empty path of the root.
    const std::string_view parentPath = path.substr(0, dot == path.npos ? 0 : dot);
    if (!summary.parentPath)
        summary.parentPath = parentPath;
    else if (parentPath != *summary.parentPath)
        summary.otherParentPath = parentPath;
}

int MoktoSurvey::instanceOf(const MoktoLayer& layer) {
    if (layer.referencable)
        return layer.pathID;
    // These are numbered after the paths: with 10 paths, the first key met becomes instance 10 and
    // the next new one 11.
    const auto [entry, isNew] = _instanceOfKey.try_emplace(layer.pathID, static_cast<int>(_sightings.size()));
    if (isNew)
        _sightings.push_back({layer.pathID});
    return entry->second;
}

void MoktoSurvey::claim(int instance, int timelineID) {
    require(_claimsLeft-- > 0, "the animation is too intricate to check");
    Sighting& sighting = _sightings[instance];
    if (sighting.frame == _frame) {
        const bool hasPath = instance < std::ssize(_clip.pathLibrary);
        throw Error(
            concat("two instances that can be present together share the path ID ", sighting.pathID,
                   hasPath ? concat(" (\"", _clip.pathLibrary[instance], "\")") : " (not referencable)"));
    }
    sighting.frame = _frame;
    if (sighting.timelineID != timelineID) {
        sighting.timelineID = timelineID;
        _summaries[timelineID].instances.push_back(instance);
    }
}

} // namespace qel
