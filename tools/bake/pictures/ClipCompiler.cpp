/*
 * Compiles a script's tree of timelines into a flat `MoktoClip`, whose layers refer to timelines,
 * paths and images by number. `timelineID` and `frameOf` call each other down the tree, handing on
 * a `Place` with the path, key and opacity gathered so far. Finished timelines are remembered, so
 * the same source in an equal place is compiled once. Images are numbered by the caller's
 * `ImageList`, which several clips may share.
 */
#include "bake/pictures/ClipCompiler.h"

#include "mokto/data/MoktoValidation.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"

#include <algorithm>

namespace qel::bake {
namespace {

/// The format has no opacity, so a fade is made of this many copies of each picture.
constexpr double FADE_STEPS = 6;
// The root has depth 0, and a timeline deeper than this is taken to contain itself.
constexpr int DEEPEST_NESTING = 32;

// Holds the state of one compilation; `compile` moves the clip out, so an instance serves once.
class ClipCompiler {
public:
    explicit ClipCompiler(ImageList& images) : _images(images) {}

    MoktoClip compile(const LuaValue& root) {
        _clip.root.type = MoktoLayer::TIMELINE;
        // Asking for the empty path first gives it number 0.
        _clip.root.pathID = pathID("");
        _clip.root.libraryID = timelineID(root, {});
        try {
            completeClip(_clip);
        } catch (const Error& error) {
            root.fail(error.what());
        }
        return std::move(_clip);
    }

private:
    /// Where a timeline is placed. Its layers carry path ids, so each place needs a record of its own.
    struct Place {
        // The names of the enclosing named timelines, joined by dots; empty at the root.
        std::string path;
        /// Tells apart the unnamed timelines below `path`.
        int key = 0;
        // The opacity gathered from the root down, as a whole number of sixths.
        double alpha = 1;
        int depth = 0;
    };

    int pathID(const std::string& path) {
        const auto [entry, isNew] = _pathIDs.try_emplace(path, static_cast<int>(_clip.pathLibrary.size()));
        if (isNew)
            _clip.pathLibrary.push_back(path);
        return entry->second;
    }

    int timelineID(const LuaValue& source, const Place& place) {
        const void* identity = source.identity();
        // A record that holds nothing but unnamed images serves anywhere.
        if (const auto plain = _plainRecords.find({identity, place.alpha}); plain != _plainRecords.end())
            return plain->second;
        // Exact comparison of `alpha` works because each value comes from the same rounding to
        // sixths.
        const auto key = std::tuple(identity, place.path, place.key, place.alpha);
        if (const auto known = _records.find(key); known != _records.end())
            return known->second;
        // A record is stored only once its frames are complete, so a timeline inside itself finds
        // none and descends until this limit stops it.
        if (place.depth > DEEPEST_NESTING)
            source.fail("a timeline contains itself");

        MoktoTimeline timeline;
        // An empty frame fills index 0, so the script's frames start at 1 and its labels need no
        // shift.
        timeline.frames.emplace_back();
        for (const LuaValue& frame : source["frames"].items())
            timeline.frames.push_back(frameOf(frame, place));
        for (const auto& [label, frame] : source["labels"].fields())
            timeline.frameLabels[label] = frame.integer();

        // Such a timeline has no path ids in its layers, so it may be shared between places of
        // equal opacity. One without any layers counts as well.
        const bool isPlain = std::ranges::all_of(timeline.frames, [](const MoktoFrame& frame) {
            return std::ranges::all_of(frame.layers, [](const MoktoLayer& layer) {
                return layer.type == MoktoLayer::IMAGE && !layer.referencable;
            });
        });
        // The number is taken after the frames are built, because nested timelines append to the
        // same library meanwhile. Children thus come before their parents.
        const int id = static_cast<int>(_clip.timelineLibrary.size());
        _clip.timelineLibrary.push_back(std::move(timeline));
        return (isPlain ? _plainRecords[{identity, place.alpha}] : _records[key]) = id;
    }

    MoktoFrame frameOf(const LuaValue& source, const Place& place) {
        MoktoFrame frame;
        // The count starts afresh in each frame. Two unnamed wheels get keys 1 and 2, and the two
        // in the next frame get 1 and 2 again, so each goes on as the same timeline.
        std::map<const void*, int> timesPlaced;
        for (const LuaValue& item : source.items()) {
            const LuaValue m = item["matrix"], name = item["name"], picture = item["picture"];
            // Opacity is rounded at every level: 0.5 inside 0.5 is 0.25, or 1.5 steps, which
            // rounds to 2 and gives 2/6.
            Place inner{place.path, 0,
                        std::round(place.alpha * item["alpha"].numberOr(1) * FADE_STEPS) / FADE_STEPS,
                        place.depth + 1};
            inner.alpha = std::clamp(inner.alpha, 0.0, 1.0);
            // An invisible item is dropped unless it has a name, whose path must stay in the clip.
            if (inner.alpha == 0 && !name)
                continue;

            MoktoLayer layer;
            layer.matrix = {m[1].number(), m[2].number(), m[3].number(),
                            m[4].number(), m[5].number(), m[6].number()};
            layer.referencable = !name.isNil();
            if (name) {
                inner.path = place.path.empty() ? name.text() : place.path + "." + name.text();
                layer.pathID = pathID(inner.path);
            }

            if (picture) {
                addImages(frame, layer, picture, inner.alpha);
                continue;
            }
            const LuaValue timeline = item["timeline"];
            if (!name) {
                const auto key = std::tuple(place.path, place.key, timeline.identity(),
                                            timesPlaced[timeline.identity()]++);
                // For an unnamed timeline `pathID` holds this key and not an index into the path
                // library; `referencable` tells the two apart. Keys start at 1, as 0 stands for
                // none.
                inner.key = layer.pathID =
                    _keys.try_emplace(key, static_cast<int>(_keys.size()) + 1).first->second;
            }
            layer.type = MoktoLayer::TIMELINE;
            layer.libraryID = timelineID(timeline, inner);
            frame.layers.push_back(layer);
        }
        return frame;
    }

    void addImages(MoktoFrame& frame, const MoktoLayer& placement, const LuaValue& picture, double alpha) {
        // One picture may yield several images, each becoming a layer with the same placement.
        for (const ImageList::Image& image : _images.imagesOf(picture, alpha, placement.referencable)) {
            MoktoLayer& layer = frame.layers.emplace_back(placement);
            layer.type = MoktoLayer::IMAGE;
            layer.libraryID = image.number;
            // The image is first brought back to its drawn size, then placed: at resolution 2 it
            // is scaled by 0.5.
            layer.matrix = Matrix::scaling(1 / image.resolution, 1 / image.resolution).then(placement.matrix);
            layer.pivotX = image.pivot.x;
            layer.pivotY = image.pivot.y;
        }
    }

    ImageList& _images;
    MoktoClip _clip;
    std::map<std::string, int> _pathIDs;
    std::map<std::tuple<std::string, int, const void*, int>, int> _keys;
    std::map<std::tuple<const void*, std::string, int, double>, int> _records;
    std::map<std::pair<const void*, double>, int> _plainRecords;
};

} // namespace

MoktoClip compileClip(const LuaValue& timeline, ImageList& images) {
    return ClipCompiler(images).compile(timeline);
}

} // namespace qel::bake
