#pragma once

#include "bake/core/Workspace.h"
#include "platform/core/Geometry.h"

#include <optional>

namespace qel::bake {

/// Pictures of baked content for whoever draws it, made by the game's own animation player from the asset
/// tree, so that they show what the game will.
class Previews {
public:
    Previews(Folders folders, std::filesystem::path output);

    /// For each object's script, a strip of frames for each pose.
    void strips(const std::vector<std::string>& scripts) const;

    /// Strips of a special's idling and end.
    void special(const std::string& building, const std::string& name) const;

    /// Each object at rest, side by side and to one scale.
    void contactSheet(const std::vector<std::string>& scripts) const;

    /// A building whole, or a part of it; with `overlay`, under its graph, bodies and camera bounds.
    void building(const std::string& name, std::optional<Rect> area, bool overlay) const;

    /// One picture of a clip for each shot. A shot is a list such as "=adult,inner.head=1..20,hat=off" that
    /// sends instances (the root has no name) to labels or frames, or hides them; a range, with an optional
    /// ":step", gives a picture for each frame.
    void clip(const std::string& clipID, const std::string& atlasFile, const std::string& prefix,
              const std::vector<std::string>& shots) const;

private:
    Folders _folders;
    std::filesystem::path _output;
};

} // namespace qel::bake
