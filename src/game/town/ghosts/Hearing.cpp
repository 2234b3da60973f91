/*
 * Turns the offset from the current ghost to a sound's source into a volume and a pan.
 */
#include "game/town/ghosts/Hearing.h"

#include "game/town/ghosts/GhostManager.h"

#include <algorithm>

namespace qel {
namespace {

constexpr double FULL_PAN_DISTANCE = 500;

Vector2D fromGhost(const Vector2D& source) {
    return source.subtract(GhostManager::instance().currentGhost->position);
}

} // namespace

double heardVolume(const Vector2D& source, double fullVolumeDistance) {
    // With a full-volume distance of 200, a source 800 away gives 0.25.
    return fullVolumeDistance / std::max(fromGhost(source).length(), fullVolumeDistance);
}

double heardPan(const Vector2D& source) {
    return std::clamp(fromGhost(source).x / FULL_PAN_DISTANCE, -1.0, 1.0);
}

} // namespace qel
