#pragma once

#include "platform/core/Error.h"
#include "support/TownFixture.h"

namespace qel::test {

/// The small town, played with the keys.
class HauntingFixture : public TownFixture {
protected:
    static constexpr int POSSESS = 'S';
    static constexpr int POWER_1 = 'D';
    static constexpr int POWER_2 = 'W';
    static constexpr int POWER_3 = 'A';

    /// Holds the key for one frame and lets it go.
    void press(int code) {
        host.pressKey(code);
        step();
        host.releaseKey(code);
    }

    void hoverAt(Vector2D point) {
        ghost().position = point;
        ghost().velocity = {};
        step(3);
    }

    /// Enters the object and waits until it has loaded and could be left again.
    Hauntable& possess(int hauntableID) {
        Hauntable& target = object(hauntableID);
        hoverAt(target.position);
        press(POSSESS);
        step(10);
        if (!target.isHaunted || target.isLoading)
            throw Error("The object was not possessed");
        return target;
    }
};

} // namespace qel::test
