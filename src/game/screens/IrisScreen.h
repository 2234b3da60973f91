#pragma once

#include "game/screens/PausableScreen.h"
#include "platform/host/Timer.h"
#include "platform/tween/Tween.h"

#include <memory>
#include <string>

namespace qel {

class Iris;

/// A screen that opens from a point and closes onto one before the next screen replaces it.
/// Closing is final: nothing opens the iris again, and the screen is replaced exactly once.
class IrisScreen : public PausableScreen {
public:
    /// Puts the iris, made of that atlas's "box" and "corner", on top of the screen's picture.
    void createIris(const std::string& atlasName);

    /// While the iris is opening, a second call only moves its centre.
    void irisIn(double x = 0, double y = 0);

    /// While the iris is closing, a second call only moves its centre and changes the next screen.
    void irisOut(std::unique_ptr<AbstractScreen> nextScreen, double x = 0, double y = 0);

    bool irisingIn() const { return _irisingIn; }
    bool irisingOut() const { return _irisingOut; }

protected:
    /// Whether the screen's own keys and hit areas are live.
    bool takesInput() const { return !_irisingOut && !isPaused(); }

    virtual void gotoNextScreen();

    std::shared_ptr<Iris> _iris;

private:
    void moveRadiusTo(double radius, std::function<void()> onComplete);

    Tween _irisTween;
    Timer _replaceTimer;
    std::unique_ptr<AbstractScreen> _nextScreen;
    bool _irisingIn = false;
    bool _irisingOut = false;
};

} // namespace qel
