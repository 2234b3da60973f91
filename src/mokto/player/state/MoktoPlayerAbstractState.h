#pragma once

#include "platform/core/Geometry.h"

#include <memory>

namespace qel {

/// What a player knows of one live instance, over and above the clip's records.
struct MoktoPlayerAbstractState {
    /// Which class of state this is, as a `MoktoLayer` type.
    const int type;
    int libraryID = 0;
    int pathID = 0;
    bool visible = true;
    /// Reached by a rebuild since the last sweep.
    bool isActive = false;
    std::shared_ptr<const Matrix> transform;
    std::shared_ptr<const Point> overridePosition;
    /// In the player's space, as of the last render that reached the instance.
    Matrix matrix;

protected:
    explicit MoktoPlayerAbstractState(int layerType) : type(layerType) {}

    void resetSettings() {
        visible = true;
        transform.reset();
        overridePosition.reset();
    }
};

/// The state as one of the three classes; null if it is null or of another.
template <class Kind>
Kind* stateAs(MoktoPlayerAbstractState* state) {
    return state && state->type == Kind::TYPE ? static_cast<Kind*>(state) : nullptr;
}

} // namespace qel
