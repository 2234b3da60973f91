/*
 * Moves one iris between radius 0 and an open radius, and replaces the screen after a closing.
 * Opening and closing share a single tween, so starting one drops the other along with its
 * completion.
 */
#include "game/screens/IrisScreen.h"

#include "framework/screens/ScreenManager.h"
#include "game/town/hud/Iris.h"

namespace qel {

namespace {

constexpr double OPEN_RADIUS = 1000;
constexpr double WIPE_SECONDS = 0.6;
constexpr double CLOSED_MS = 100;

} // namespace

void IrisScreen::createIris(const std::string& atlasName) {
    _iris = Iris::fromAtlas(atlasName);
    graphic->addChild(_iris);
}

void IrisScreen::irisIn(double x, double y) {
    if (_irisingOut)
        return;
    _iris->setPosition(x, y);
    if (_irisingIn)
        return;

    _iris->setVisible(true);
    _iris->setRadius(0);
    _irisingIn = true;
    moveRadiusTo(OPEN_RADIUS, [this] {
        _iris->setVisible(false);
        _irisingIn = false;
    });
}

void IrisScreen::irisOut(std::unique_ptr<AbstractScreen> nextScreen, double x, double y) {
    _iris->setPosition(x, y);
    _nextScreen = std::move(nextScreen);
    if (_irisingOut)
        return;

    _iris->setVisible(true);
    _irisingOut = true;
    _irisingIn = false;
    moveRadiusTo(0, [this] { gotoNextScreen(); });
}

void IrisScreen::gotoNextScreen() {
    _irisTween.stop();
    // The next screen is moved out only when the timer fires, so a later irisOut can still change
    // it during this wait.
    _replaceTimer.start(CLOSED_MS, [this] { screenManager->replaceScreen(std::move(_nextScreen)); });
}

void IrisScreen::moveRadiusTo(double radius, std::function<void()> onComplete) {
    const auto setRadius = [this](double value) { _iris->setRadius(value); };
    // Starts from the present radius: closing at 400 runs from 400 to 0, still over the full 0.6
    // seconds.
    _irisTween =
        Tween(TweenStep::value(_iris->radius(), radius, WIPE_SECONDS, setRadius), std::move(onComplete));
}

} // namespace qel
