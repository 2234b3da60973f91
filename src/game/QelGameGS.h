#pragma once

#include "game/QelGame.h"

namespace qel {

/// The root object of the console build: the desktop game at 30 frames a second, with half-size PNG
/// textures, sounds from one cache, the console's pad and extension, and neither mouse nor window options.
class QelGameGS : public QelGame {
public:
    void start() override;

protected:
    void init() override;
    void setupAssets() override;
    void setupControls() override;
};

} // namespace qel
