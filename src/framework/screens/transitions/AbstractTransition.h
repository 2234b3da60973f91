#pragma once

#include <functional>

namespace qel {

class AbstractScreen;
class ScreenManager;

/// The base of animated swaps. A subclass runs on its own clock: after `play` it animates the old screen
/// and calls `swap`; when `continueTransition` says that the new screen has loaded, it animates that one and
/// calls `onTransitionComplete`.
class AbstractTransition {
public:
    AbstractTransition() = default;
    AbstractTransition(const AbstractTransition&) = delete;
    AbstractTransition& operator=(const AbstractTransition&) = delete;
    virtual ~AbstractTransition() = default;

    ScreenManager* screenManager = nullptr;

    /// `fromScreen` is null for the first screen. An override calls this first.
    virtual void play(AbstractScreen* fromScreen, AbstractScreen& toScreen);

protected:
    virtual void updateFrom();
    virtual void updateTo();
    virtual void swap();
    virtual void continueTransition() {}
    virtual void onTransitionComplete();

    void swapTo(AbstractScreen& screen, bool overlap, bool inFront, std::function<void()> continuation);
    void finishTransition();

    AbstractScreen* _fromScreen = nullptr;
    AbstractScreen* _toScreen = nullptr;
    /// Whether the old screen stays on the display until the end.
    bool _overlap = false;
    /// Whether the new screen is drawn over the old.
    bool _inFront = true;
};

} // namespace qel
