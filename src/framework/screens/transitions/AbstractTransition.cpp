/*
 * Carries the two screens of an animated swap through their hooks, while the swap itself is left
 * to `ScreenManager`. `play` must come first, as it stores the screens that the other methods use.
 * Of the two, only the old screen may be null.
 */
#include "framework/screens/transitions/AbstractTransition.h"

#include "framework/screens/ScreenManager.h"

namespace qel {

void AbstractTransition::play(AbstractScreen* fromScreen, AbstractScreen& toScreen) {
    _fromScreen = fromScreen;
    _toScreen = &toScreen;
    if (fromScreen) {
        fromScreen->exitStart(&toScreen);
        fromScreen->isRunning = false;
    }
}

void AbstractTransition::updateFrom() {
    if (_fromScreen)
        _fromScreen->transitionUpdate();
}

void AbstractTransition::updateTo() {
    _toScreen->transitionUpdate();
}

void AbstractTransition::swap() {
    swapTo(*_toScreen, _overlap, _inFront, [this] { continueTransition(); });
}

void AbstractTransition::onTransitionComplete() {
    // With overlap the old screen has stayed on the display, so it is removed and dismissed only
    // now. It must still exist afterwards, as `enterFinish` receives it.
    if (_overlap && _fromScreen) {
        _fromScreen->removeFromDisplay();
        ScreenManager::dismiss(*_fromScreen, _toScreen, _fromScreen->shouldLoad);
    }
    _toScreen->enterFinish(_fromScreen);
    _toScreen->isRunning = true;
    finishTransition();
}

void AbstractTransition::swapTo(AbstractScreen& screen, bool overlap, bool inFront,
                                std::function<void()> continuation) {
    screenManager->swapTo(screen, true, overlap, inFront, std::move(continuation));
}

void AbstractTransition::finishTransition() {
    screenManager->finishTransition();
}

} // namespace qel
