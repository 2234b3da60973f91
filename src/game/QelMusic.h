#pragma once

#include "framework/audio/AudioList.h"

namespace qel {

/// The game's tunes, by the ids that the music track is given.
class QelMusic final : public AudioList {
public:
    static constexpr int MENU = 1;
    static constexpr int MUSEUM = 2;
    static constexpr int HOSPITAL = 3;
    static constexpr int CLOCK = 4;
    static constexpr int THEATRE = 5;
    static constexpr int SHIP = 6;
    static constexpr int ENDING = 7;

    QelMusic();
};

} // namespace qel
