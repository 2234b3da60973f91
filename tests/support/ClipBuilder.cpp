/*
 * Flattens a tree of `ClipPart` into the libraries of a `MoktoClip`. `layerOf` and `addTimeline`
 * call each other down the tree: a part with frames becomes a timeline of its own, and a part
 * without them an image layer. Paths are collected on the way, and `completeClip` runs once the
 * whole tree is in.
 */
#include "support/ClipBuilder.h"

#include "mokto/data/MoktoValidation.h"

#include <algorithm>

namespace qel::test {
namespace {

class ClipAssembler {
public:
    std::shared_ptr<MoktoClip> assemble(const ClipPart& root) {
        // The root refers to timeline 0, so its `addTimeline` must come before that of any other
        // part.
        _clip.root = {.libraryID = 0, .type = MoktoLayer::TIMELINE, .pathID = pathID("")};
        addTimeline(root, "");
        completeClip(_clip);
        return std::make_shared<MoktoClip>(std::move(_clip));
    }

private:
    // Equal paths share one index, which makes parts with the same path one instance.
    int pathID(const std::string& path) {
        auto& paths = _clip.pathLibrary;
        const auto index = std::ranges::find(paths, path) - paths.begin();
        if (index == std::ssize(paths))
            paths.push_back(path);
        return static_cast<int>(index);
    }

    MoktoLayer layerOf(const ClipPart& part, const std::string& parentPath) {
        const std::string path = parentPath.empty() ? part.name : parentPath + "." + part.name;
        MoktoLayer layer;
        layer.referencable = !part.name.empty();
        // A nameless part gets a running number that is no index into the path library;
        // `referencable` tells the two apart.
        layer.pathID = layer.referencable ? pathID(path) : _namelessParts++;
        layer.type = part.frames > 0 ? MoktoLayer::TIMELINE : MoktoLayer::IMAGE;
        layer.libraryID = part.frames > 0 ? addTimeline(part, path) : part.imageID;
        layer.matrix = part.matrix;
        return layer;
    }

    int addTimeline(const ClipPart& part, const std::string& path) {
        const int id = static_cast<int>(_clip.timelineLibrary.size());
        _clip.timelineLibrary.emplace_back();

        // Built apart and moved in at the end: nested calls grow `timelineLibrary`, which could
        // leave a reference into it dangling.
        MoktoTimeline record;
        // Frames count from 1 and entry 0 stays empty: 2 frames make 3 entries, and a child with
        // `during(2, 2)` is only in the last.
        record.frames.resize(part.frames + 1);
        for (int i = 0; i < std::ssize(part.labels); ++i)
            record.frameLabels[part.labels[i]] = i + 1;
        for (const ClipPart& child : part.children) {
            const MoktoLayer layer = layerOf(child, path);
            for (int frame = child.firstFrame; frame <= std::min(child.lastFrame, part.frames); ++frame)
                record.frames[frame].layers.push_back(layer);
        }
        _clip.timelineLibrary[id] = std::move(record);
        return id;
    }

    MoktoClip _clip;
    int _namelessParts = 0;
};

} // namespace

ClipPart ClipPart::at(double x, double y) const {
    ClipPart placed = *this;
    placed.matrix = Matrix::translation(x, y);
    return placed;
}

ClipPart ClipPart::during(int first, int last) const {
    ClipPart timed = *this;
    timed.firstFrame = first;
    timed.lastFrame = last;
    return timed;
}

ClipPart image(std::string name, int imageID) {
    return {.name = std::move(name), .imageID = imageID};
}

ClipPart timeline(std::string name, int frames, std::vector<ClipPart> children) {
    return {.name = std::move(name), .frames = frames, .children = std::move(children)};
}

ClipPart labelled(std::string name, std::vector<std::string> labels, std::vector<ClipPart> children) {
    ClipPart part = timeline(std::move(name), static_cast<int>(labels.size()), std::move(children));
    part.labels = std::move(labels);
    return part;
}

std::shared_ptr<MoktoClip> makeClip(const ClipPart& root) {
    return ClipAssembler().assemble(root);
}

} // namespace qel::test
