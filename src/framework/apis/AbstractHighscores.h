#pragma once

#include "platform/core/Signal.h"

#include <string>
#include <vector>

namespace qel {

namespace amf {
class Value;
}

/// The base of a service that keeps tables of high scores. The form of a score or a board is the service's.
class AbstractHighscores {
public:
    using ListSignal = Signal<const std::vector<amf::Value>&>;

    virtual ~AbstractHighscores() = default;

    bool usesNativeDisplay = false;
    int scoreDecimalPlaces = 0;

    ListSignal onLoadHighscores;
    ListSignal onLoadHighscoreBoards;
    Signal<bool> onSubmitHighscore;

    virtual ListSignal& loadHighscoreBoards();
    virtual ListSignal& loadHighscores(const std::string& boardID = {});
    virtual Signal<bool>& submitHighscore(double score = 0, const std::string& boardID = {});
};

} // namespace qel
