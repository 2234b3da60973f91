#pragma once

#include "framework/screens/ScreenDisplay.h"
#include "framework/screens/screens/AbstractScreen.h"
#include "framework/screens/transitions/AbstractTransition.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Signal.h"

#include <functional>
#include <memory>
#include <vector>

namespace qel {

/// Owns the stack of screens, swaps them, and updates them every frame. A swap without a transition goes:
///
///     old exitStart, old off the display, new on the display, new load ... (any number of frames) ...
///     old exitFinish, old unload, new enterStart, new enterFinish
///
/// A screen may replace itself from its own code: one that has left the stack is released only after the
/// event in which its swap ended has returned. During a swap the stack cannot be pushed,
/// replaced or popped; such a request is logged and dropped.
class ScreenManager {
public:
    enum Operation : unsigned { NONE, PUSH, POP, REPLACE };

    ScreenManager();
    ScreenManager(const ScreenManager&) = delete;
    ScreenManager& operator=(const ScreenManager&) = delete;

    /// The screen swapped in last.
    AbstractScreen* currentScreen = nullptr;
    /// The screen being left, until the swap has finished.
    AbstractScreen* previousScreen = nullptr;
    ScreenDisplay display;

    /// Loads the classic assets that a screen asks for; `AssetManager::loadImageList` fits.
    std::function<void(const AssetRequests&, AssetListCallback)> loadAssetList;

    Signal<> onSwapStart;
    Signal<> onSwapFinish;

    void pushScreen(std::unique_ptr<AbstractScreen> screen,
                    std::unique_ptr<AbstractTransition> transition = {}, bool showScreen = true);

    /// On an empty stack this is a push.
    void replaceScreen(std::unique_ptr<AbstractScreen> screen,
                       std::unique_ptr<AbstractTransition> transition = {}, bool showScreen = true);

    /// The screen below loads and enters as if new. If there is none to show, this is `clear`.
    void popScreen(std::unique_ptr<AbstractTransition> transition = {}, bool showScreen = true);

    void removeScreenBelow();
    AbstractScreen* screenBelow() const;

    /// Ends the current screen without a successor, and empties the stack and the layers.
    void clear();

    Operation currentOperation() const { return _currentOperation; }

private:
    friend class AbstractTransition;

    void update();
    bool refusesSwap() const;

    void transitionTo(AbstractScreen& screen, Operation operation,
                      std::unique_ptr<AbstractTransition> transition);
    void swapTo(AbstractScreen& screen, bool inTransition, bool overlap, bool inFront,
                std::function<void()> continueTransition);
    void onScreenLoaded();
    void finishTransition();
    static void dismiss(AbstractScreen& screen, AbstractScreen* successor, bool unload);

    void retireScreen(std::size_t index);
    void retireTransition();
    void releaseRetiredLater();

    std::vector<std::unique_ptr<AbstractScreen>> _screenStack;
    std::unique_ptr<AbstractTransition> _currentTransition;
    std::vector<std::unique_ptr<AbstractScreen>> _retiredScreens;
    std::vector<std::unique_ptr<AbstractTransition>> _retiredTransitions;

    Operation _currentOperation = NONE;
    std::function<void()> _continueTransition;
    bool _overlap = false;
    bool _inTransition = false;
    Lifetime _swap;

    Connection _frame;
    Lifetime _lifetime;
};

} // namespace qel
