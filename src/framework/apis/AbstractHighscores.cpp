/*
 * All three requests throw in this base, so a service that leaves one out fails at the first call,
 * not silently. An override returns a reference, so its signal must outlive the call.
 */
#include "framework/apis/AbstractHighscores.h"

#include "platform/core/Error.h"

namespace qel {

AbstractHighscores::ListSignal& AbstractHighscores::loadHighscoreBoards() {
    throw Error("[AbstractHighscores.loadHighscoreBoards] Abstract implementation only");
}

AbstractHighscores::ListSignal& AbstractHighscores::loadHighscores(const std::string&) {
    throw Error("[AbstractHighscores.loadHighscores] Abstract implementation");
}

Signal<bool>& AbstractHighscores::submitHighscore(double, const std::string&) {
    throw Error("[AbstractHighscores.submitHighscore] Abstract implementation");
}

} // namespace qel
