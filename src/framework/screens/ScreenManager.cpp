/*
 * Keeps a stack of owned screens and swaps the one on display, with or without a transition. A
 * push, replace or pop changes the stack first; transitionTo then marks the operation, swapTo
 * exchanges the screens and starts loading, onScreenLoaded lets the new one enter, and
 * finishTransition ends the operation. Until then further pushes, replacements and pops are
 * refused. Screens and transitions taken out of use are parked in retired lists, because the raw
 * pointers to them are still used during the swap.
 */
#include "framework/screens/ScreenManager.h"

#include "platform/core/Log.h"
#include "platform/host/Host.h"

#include <utility>

namespace qel {

namespace {

// Swaps neither load nor unload a background screen; removeScreenBelow and clear do its unloading.
bool isLoadedBySwaps(const AbstractScreen& screen) {
    return screen.shouldLoad && !screen.runInBackground;
}

} // namespace

ScreenManager::ScreenManager() : _frame(Host::current().frame.add([this] { update(); })) {}

void ScreenManager::pushScreen(std::unique_ptr<AbstractScreen> screen,
                               std::unique_ptr<AbstractTransition> transition, bool showScreen) {
    // A refused screen and its transition are destroyed on return, since they were passed by
    // value.
    if (refusesSwap())
        return;
    _screenStack.push_back(std::move(screen));
    if (showScreen)
        transitionTo(*_screenStack.back(), PUSH, std::move(transition));
}

void ScreenManager::replaceScreen(std::unique_ptr<AbstractScreen> screen,
                                  std::unique_ptr<AbstractTransition> transition, bool showScreen) {
    if (refusesSwap())
        return;
    if (!_screenStack.empty())
        retireScreen(_screenStack.size() - 1);
    _screenStack.push_back(std::move(screen));
    if (showScreen)
        transitionTo(*_screenStack.back(), REPLACE, std::move(transition));
}

void ScreenManager::popScreen(std::unique_ptr<AbstractTransition> transition, bool showScreen) {
    if (_screenStack.empty() || refusesSwap())
        return;
    retireScreen(_screenStack.size() - 1);
    if (!showScreen)
        return;
    // An emptied stack takes the current screen down too. After a push that was not shown, the
    // screen now on top may already be the current one, and then there is nothing to swap.
    if (_screenStack.empty())
        clear();
    else if (_screenStack.back().get() != currentScreen)
        transitionTo(*_screenStack.back(), POP, std::move(transition));
}

void ScreenManager::removeScreenBelow() {
    AbstractScreen* below = screenBelow();
    if (!below)
        return;
    // Retiring only parks the screen, so the pointer is still good for the unload that follows.
    retireScreen(_screenStack.size() - 2);
    if (below->runInBackground)
        below->unload();
}

AbstractScreen* ScreenManager::screenBelow() const {
    return _screenStack.size() < 2 ? nullptr : _screenStack[_screenStack.size() - 2].get();
}

// Unlike the swaps, this also works while an operation is under way. A leaving screen whose
// screenManager is already null has been through dismiss and must not be released twice.
void ScreenManager::clear() {
    _swap.end();
    _currentOperation = NONE;

    // A screen that an unfinished swap was leaving still has to release what it holds.
    if (AbstractScreen* leaving = std::exchange(previousScreen, nullptr); leaving && leaving->screenManager)
        dismiss(*leaving, nullptr, isLoadedBySwaps(*leaving));

    if (currentScreen) {
        currentScreen->exitStart(nullptr);
        currentScreen->isRunning = false;
        currentScreen->exitFinish(nullptr);
        // Background screens are unloaded here as well, since no later swap will return to them.
        if (currentScreen->shouldLoad)
            currentScreen->unload();
        currentScreen->removeFromDisplay();
        currentScreen->screenManager = nullptr;
        currentScreen = nullptr;
    }

    while (!_screenStack.empty())
        retireScreen(_screenStack.size() - 1);
    retireTransition();
    display.clear();
}

void ScreenManager::update() {
    if (previousScreen)
        previousScreen->update();
    if (currentScreen)
        currentScreen->update();
}

bool ScreenManager::refusesSwap() const {
    if (_currentOperation == NONE)
        return false;
    logLine("[ScreenManager] Ignored a change of screen during a swap");
    return true;
}

void ScreenManager::transitionTo(AbstractScreen& screen, Operation operation,
                                 std::unique_ptr<AbstractTransition> transition) {
    // Set before onSwapStart is dispatched, so that a listener asking for another screen is
    // refused.
    _currentOperation = operation;
    _currentTransition = std::move(transition);
    screen.screenManager = this;
    onSwapStart.dispatch();

    if (_currentTransition) {
        _currentTransition->screenManager = this;
        _currentTransition->play(currentScreen, screen);
    } else {
        swapTo(screen, false, false, true, [this] { finishTransition(); });
    }
}

void ScreenManager::swapTo(AbstractScreen& screen, bool inTransition, bool overlap, bool inFront,
                           std::function<void()> continueTransition) {
    // These four fields are what onScreenLoaded works from, so they must be set before load, whose
    // callback might come at once.
    previousScreen = std::exchange(currentScreen, &screen);
    _inTransition = inTransition;
    _overlap = overlap;
    _continueTransition = std::move(continueTransition);

    if (previousScreen && !inTransition) {
        previousScreen->exitStart(&screen);
        previousScreen->isRunning = false;
    }
    if (previousScreen && !overlap)
        previousScreen->removeFromDisplay();
    screen.addToDisplay(inFront);

    if (isLoadedBySwaps(screen)) {
        screen.onLoadCallback = _swap.guard([this] { onScreenLoaded(); });
        screen.load();
    } else {
        onScreenLoaded();
    }
}

void ScreenManager::onScreenLoaded() {
    _swap.end();
    AbstractScreen& screen = *currentScreen;
    if (previousScreen && !_overlap)
        dismiss(*previousScreen, &screen, isLoadedBySwaps(*previousScreen));

    // The old screen, unless it overlaps, has been dismissed by now, but its object still exists
    // and can be passed on.
    screen.enterStart(previousScreen);
    if (!_inTransition) {
        screen.enterFinish(previousScreen);
        screen.isRunning = true;
    }
    // The field is emptied before the call, so that a continuation which starts another swap can
    // store its own.
    if (const auto continuation = std::exchange(_continueTransition, nullptr))
        continuation();
}

void ScreenManager::finishTransition() {
    // Listeners run while the operation is still marked, so a change of screen requested by one of
    // them is refused.
    onSwapFinish.dispatch();
    previousScreen = nullptr;
    _currentOperation = NONE;
    retireTransition();
}

void ScreenManager::dismiss(AbstractScreen& screen, AbstractScreen* successor, bool unload) {
    screen.exitFinish(successor);
    if (unload)
        screen.unload();
    screen.screenManager = nullptr;
}

void ScreenManager::retireScreen(std::size_t index) {
    _retiredScreens.push_back(std::move(_screenStack[index]));
    _screenStack.erase(_screenStack.begin() + static_cast<std::ptrdiff_t>(index));
    releaseRetiredLater();
}

void ScreenManager::retireTransition() {
    if (_currentTransition)
        _retiredTransitions.push_back(std::move(_currentTransition));
    // Needed even without a transition: finishTransition has just cleared previousScreen, and a
    // retired screen kept back for it can now go.
    releaseRetiredLater();
}

void ScreenManager::releaseRetiredLater() {
    Host::current().post(_lifetime.guard([this] {
        _retiredTransitions.clear();
        // A retired screen may still be the one on display or the one being left. It stays in the
        // list until a later release finds it in neither role.
        std::erase_if(_retiredScreens, [this](const auto& screen) {
            return screen.get() != currentScreen && screen.get() != previousScreen;
        });
    }));
}

} // namespace qel
