/*
 * Checks a clip so that players can index it freely, and derives its counts. `validateRecords`
 * looks at each record by itself, and only then may `MoktoSurvey` follow timelines into one
 * another, since it uses their IDs as indexes unchecked. Clips that are read have their stored
 * counts compared with the lists, while clips that are built get them filled in first. The first
 * fault ends the work with an `Error`.
 */
#include "mokto/data/MoktoValidation.h"

#include "mokto/data/MoktoSurvey.h"
#include "platform/core/Require.h"

#include <algorithm>

namespace qel {

namespace {

constexpr std::size_t longestPath = 1000;
// Keeps the number of textures, one more than the highest ID, far from overflow.
constexpr int imageIDLimit = 1 << 20;

bool indexes(int index, const auto& list) {
    return index >= 0 && index < std::ssize(list);
}

/// What is wrong with a layer drawn as `type`, or null.
const char* faultOf(const MoktoLayer& layer, int type, const MoktoClip& clip) {
    const Matrix& m = layer.matrix;
    if (!allFinite(m.a, m.b, m.c, m.d, m.tx, m.ty, layer.pivotX, layer.pivotY))
        return "a placement is not finite";
    switch (type) {
    case MoktoLayer::IMAGE:
        return layer.libraryID >= 0 && layer.libraryID < imageIDLimit ? nullptr
                                                                      : "an image ID is out of range";
    case MoktoLayer::TIMELINE:
        return indexes(layer.libraryID, clip.timelineLibrary) ? nullptr : "a timeline ID is out of range";
    case MoktoLayer::BUTTON:
        return indexes(layer.libraryID, clip.buttonLibrary) ? nullptr : "a button ID is out of range";
    default:
        return "a layer is of no known type";
    }
}

void validateTimeline(int timelineID, const MoktoClip& clip) {
    const MoktoTimeline& timeline = clip.timelineLibrary[timelineID];
    // Entry 0 is extra, so 24 frames need 25 entries. An empty list fails too.
    require(timeline.framesNum >= 1 && timeline.framesNum == std::ssize(timeline.frames) - 1, "timeline ",
            timelineID, ": framesNum must be at least 1, and one less than its entries");
    for (const auto& [label, frame] : timeline.frameLabels)
        require(indexes(frame, timeline.frames), "timeline ", timelineID, ": the label \"", label,
                "\" names no frame");

    // Starts at the entry that playback skips, because the survey and the texture count walk it as
    // well.
    for (int number = 0; number <= timeline.framesNum; ++number) {
        const auto refuse = [&](const char* fault) {
            require(!fault, "timeline ", timelineID, ", frame ", number, ": ", fault ? fault : "");
        };
        const MoktoFrame& frame = timeline.frames[number];
        if (frame.layersNum != std::ssize(frame.layers))
            refuse("layersNum disagrees with the layers");
        for (const MoktoLayer& layer : frame.layers) {
            refuse(faultOf(layer, layer.type, clip));
            // The path ID of any other layer is a mere key, so it may have any value.
            if (layer.referencable && !indexes(layer.pathID, clip.pathLibrary))
                refuse("a path ID is out of range");
        }
    }
}

/// Everything that can be checked without following one timeline into another.
void validateRecords(const MoktoClip& clip) {
    require(indexes(clip.root.libraryID, clip.timelineLibrary), "the root timeline is missing");
    // The range is tested first, as the path is read in the same condition.
    require(indexes(clip.root.pathID, clip.pathLibrary) && clip.pathLibrary[clip.root.pathID].empty(),
            "the root's path must be empty");
    for (const std::string& path : clip.pathLibrary)
        require(path.size() <= longestPath, "a path is too long");
    // Looks are judged as images whatever their stored `type`, since a button draws them as such.
    for (const MoktoButton& button : clip.buttonLibrary)
        for (const MoktoLayer* look : {&button.upFrameLayer, &button.overFrameLayer, &button.downFrameLayer})
            if (const char* fault = faultOf(*look, MoktoLayer::IMAGE, clip))
                throw Error(concat("in a button, ", fault));
    for (int timelineID = 0; timelineID < std::ssize(clip.timelineLibrary); ++timelineID)
        validateTimeline(timelineID, clip);
}

} // namespace

void validateClip(const MoktoClip& clip) {
    validateRecords(clip);
    const int needed = MoktoSurvey(clip).imagesNeeded(clip.root.libraryID);
    // Only the root's stored number is compared. If the survey finds 12, then 10 is refused and 15
    // passes.
    const int maxImages = clip.timelineLibrary[clip.root.libraryID].maxImages;
    require(maxImages >= needed && maxImages <= MoktoSurvey::MOST_IMAGES, "maxImages is ", maxImages,
            " but the fullest drawing has ", needed);
}

int countTexturesNeeded(const MoktoClip& clip) {
    // Without images the result is 0. With a highest ID of 7 it is 8, even if lower IDs are
    // unused.
    int highest = -1;
    for (const MoktoTimeline& timeline : clip.timelineLibrary)
        for (const MoktoFrame& frame : timeline.frames)
            for (const MoktoLayer& layer : frame.layers)
                if (layer.type == MoktoLayer::IMAGE)
                    highest = std::max(highest, layer.libraryID);
    for (const MoktoButton& button : clip.buttonLibrary)
        highest = std::max({highest, button.upFrameLayer.libraryID, button.overFrameLayer.libraryID,
                            button.downFrameLayer.libraryID});
    return highest + 1;
}

void validateImageIDs(const MoktoClip& clip, std::size_t textureCount) {
    const auto needed = static_cast<std::size_t>(countTexturesNeeded(clip));
    require(needed <= textureCount, "the animation needs ", needed, " images but its atlas has ",
            textureCount);
}

void completeClip(MoktoClip& clip) {
    // The counts go in before the check that compares them. An empty frame list gives -1, which
    // that check refuses.
    for (MoktoTimeline& timeline : clip.timelineLibrary) {
        timeline.framesNum = static_cast<int>(timeline.frames.size()) - 1;
        for (MoktoFrame& frame : timeline.frames)
            frame.layersNum = static_cast<int>(frame.layers.size());
    }
    validateRecords(clip);
    const MoktoSurvey survey(clip);
    // Nested timelines get their number too, not just the root.
    for (int timelineID = 0; timelineID < std::ssize(clip.timelineLibrary); ++timelineID)
        clip.timelineLibrary[timelineID].maxImages = survey.imagesNeeded(timelineID);
    clip.texturesNeeded = countTexturesNeeded(clip);
}

void noteClipSource(MoktoClip& clip, std::string_view source) {
    clip.source = source;
    // An extreme image ID could overflow this count, so a clip that was read must be validated
    // before it comes here.
    clip.texturesNeeded = countTexturesNeeded(clip);
}

} // namespace qel
