/*
 * Routes key events through one file-wide `keyboard` state. A key going down is first classed as
 * single, double or held, then offered to the listeners for that class, and only if none takes it
 * written to the features bound to the key. A key going up skips the listeners and goes straight
 * to the features. `init` empties the state and connects the handlers, so listeners and
 * controllers must be registered after it, and a controller before its keys.
 */
#include "framework/control/KeyboardControlManager.h"

#include "framework/control/AbstractController.h"
#include "framework/control/ControlSwitchManager.h"
#include "framework/control/features/AbstractControlFeature.h"
#include "platform/core/Error.h"
#include "platform/host/Host.h"
#include "platform/host/Keys.h"

#include <algorithm>
#include <bitset>
#include <cctype>
#include <limits>
#include <map>
#include <utility>

namespace qel {
namespace {

// Tracked codes run from 1 to 255. This is also the size of `held`, whose `operator[]` must not be
// given a larger index.
constexpr int KEY_CODE_COUNT = 256;
constexpr double DOUBLE_PRESS_WINDOW_MS = 200;
// Subtracting this from any real time gives infinity, so the next press can't fall within the
// double-press window.
constexpr double LONG_AGO = -std::numeric_limits<double>::infinity();

// Each key-down gets exactly one of these. Two quick presses therefore reach the `Single`
// listeners once and then the `Double` listeners once.
enum class Press { Single, Double, Hold };

struct Listener {
    int keyCode;
    Press press;
    KeyboardControlManager::PressListener call;
};

struct BoundFeature {
    // Not owned: the controller must be unregistered before its features are destroyed.
    AbstractControlFeature* feature;
    double analogueValue;
};

/// The features of one controller, by key code.
using ControllerKeyBinding = std::map<int, std::vector<BoundFeature>>;

struct Keyboard {
    std::map<const AbstractController*, ControllerKeyBinding> bindings;
    /// Ids count up, so this is also the order of registration.
    std::map<KeyboardControlManager::ListenerId, Listener> listeners;
    // Incremented before use, so ids begin at 1 and 0 can stand for a failed registration. `init`
    // starts the count again, so ids from before it must not be reused.
    KeyboardControlManager::ListenerId lastListenerId = 0;
    // Set by the first key-down and cleared by the key-up; a further key-down in between is an
    // auto-repeat.
    std::bitset<KEY_CODE_COUNT> held;
    int lastKey = 0;
    double lastPressTime = LONG_AGO;
    Connection keyDown;
    Connection keyUp;
} keyboard;

bool isTracked(int code) {
    return code > 0 && code < KEY_CODE_COUNT;
}

// Takes a tracked code and updates the state as it classifies. With the same key pressed at 1000,
// 1150 and 1250 ms and released between, the results are Single, Double (150 is under 200) and
// Single, because the double press resets the time.
Press notePress(int code) {
    const double now = Host::current().now();
    // The time is stored before the held test, so auto-repeats move it on as well.
    const double elapsed = now - std::exchange(keyboard.lastPressTime, now);
    if (keyboard.held[code])
        return Press::Hold;
    keyboard.held[code] = true;

    // `lastKey` is replaced whichever way the test goes, so pressing another key in between breaks
    // up a double press.
    if (std::exchange(keyboard.lastKey, code) != code || elapsed >= DOUBLE_PRESS_WINDOW_MS)
        return Press::Single;
    // So that a third quick press is not another double press.
    keyboard.lastPressTime = LONG_AGO;
    return Press::Double;
}

/// Answers whether a listener took the press.
bool callListeners(int code, Press press) {
    // Copied first: a listener may register and unregister listeners.
    std::vector<KeyboardControlManager::PressListener> group;
    // The map runs in id order, so the copies are called in order of registration. A listener that
    // is unregistered by an earlier one is still called for this press.
    for (const auto& [id, listener] : keyboard.listeners)
        if (listener.keyCode == code && listener.press == press)
            group.push_back(listener.call);
    // `any_of` stops at the first true, which is how a listener keeps the press from those after
    // it.
    return std::ranges::any_of(group, [](const auto& call) { return call(); });
}

void writeFeatures(int code, bool down) {
    for (const auto& [controller, binding] : keyboard.bindings) {
        const auto bound = binding.find(code);
        if (!controller->enabled || bound == binding.end())
            continue;
        // Holds back key-downs only. Releases still go through, so that a feature switched on
        // earlier is not left on.
        if (down && ControlSwitchManager::onUseKeyboard())
            continue;
        for (const auto& [feature, analogueValue] : bound->second)
            feature->receive(down, down ? analogueValue : 0);
    }
}

void onKeyDown(int code) {
    // `notePress` runs before any listener, so the key already counts as held while the listeners
    // are called.
    if (isTracked(code) && !callListeners(code, notePress(code)))
        writeFeatures(code, true);
}

void onKeyUp(int code) {
    if (!isTracked(code))
        return;
    // Without this, the next press of the key would be classed as an auto-repeat.
    keyboard.held[code] = false;
    writeFeatures(code, false);
}

} // namespace

void KeyboardControlManager::init() {
    keyboard = {};
    keyboard.keyDown = Host::current().keyDown.add(onKeyDown);
    keyboard.keyUp = Host::current().keyUp.add(onKeyUp);
}

KeyboardControlManager::ListenerId KeyboardControlManager::registerKeyPress(std::string_view key,
                                                                            PressListener listener,
                                                                            bool doublePress,
                                                                            bool holdRepeat) {
    const int code = getKeyCode(key);
    if (code == 0)
        return 0;
    // `doublePress` wins if both flags are set.
    const Press press = doublePress ? Press::Double : holdRepeat ? Press::Hold : Press::Single;
    keyboard.listeners[++keyboard.lastListenerId] = {code, press, std::move(listener)};
    return keyboard.lastListenerId;
}

void KeyboardControlManager::unregisterKeyPress(ListenerId listener) {
    keyboard.listeners.erase(listener);
}

void KeyboardControlManager::clearKeyPresses() {
    keyboard.listeners.clear();
}

void KeyboardControlManager::registerController(AbstractController& controller) {
    // Registering a controller again drops the keys bound to it so far.
    keyboard.bindings[&controller] = {};
}

// The controller's address is the key and is dereferenced at key events, so this must be called
// before the controller is destroyed.
void KeyboardControlManager::unregisterController(AbstractController& controller) {
    keyboard.bindings.erase(&controller);
}

void KeyboardControlManager::clearControllers() {
    keyboard.bindings.clear();
}

void KeyboardControlManager::addKey(AbstractControlFeature& feature, std::string_view keyName,
                                    double analogueValue) {
    addKeyCode(feature, getKeyCode(keyName), analogueValue);
}

void KeyboardControlManager::addKeyCode(AbstractControlFeature& feature, int keyCode, double analogueValue) {
    // This also drops code 0, which `getKeyCode` gives for an unknown name.
    if (!isTracked(keyCode))
        return;
    const auto binding = keyboard.bindings.find(feature.controller);
    if (binding == keyboard.bindings.end())
        throw Error("[KeyboardControlManager.addKeyCode] The feature's controller is not registered");
    binding->second[keyCode].push_back({&feature, analogueValue});
}

int KeyboardControlManager::getKeyCode(std::string_view key) {
    std::string name;
    // `std::toupper` is undefined for negative values other than EOF, so the letters are read as
    // unsigned.
    for (const unsigned char letter : key)
        name += static_cast<char>(std::toupper(letter));
    // A single letter or digit is its own code once in upper case: "a" gives 65 and "7" gives 55.
    if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0])))
        return name[0];
    return key::named(name);
}

} // namespace qel
