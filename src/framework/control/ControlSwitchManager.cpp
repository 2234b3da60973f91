/*
 * Tracks the device in use and shows its pictures. Key and pad handlers report through the onUse
 * methods, which change controlType and answer whether the input should be swallowed; pointer
 * listeners set the mouse flag separately and leave controlType alone. A change of type is not
 * announced to the registered glyphs: update reads controlType and sets them all again.
 */
#include "framework/control/ControlSwitchManager.h"

#include "mokto/player/MoktoPlayer.h"
#include "platform/core/Log.h"
#include "platform/host/Host.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace qel {
namespace {

// Equal only if player, path and display match, with player and display compared by address. A
// copy of a display therefore does not find the entry.
struct Glyph {
    MoktoPlayer* player;
    std::string path;
    const ControlFeatureDisplay* display;

    bool operator==(const Glyph&) const = default;
};

// Never destroyed: process-wide owners still remove their glyphs while the program ends.
std::vector<Glyph>& glyphs() {
    static auto* list = new std::vector<Glyph>;
    return *list;
}

bool isMouseActive = false;
Connection pointerListeners[3];

// An unknown type gives frame 0.
int glyphFrame(const ControlFeatureDisplay& display) {
    const std::string& type = ControlSwitchManager::controlType;
    if (type == ControlSwitchManager::TYPE_KEYBOARD)
        return display.keyboard;
    if (type == ControlSwitchManager::TYPE_PAD_PLAIN)
        return display.plain;
    return type == ControlSwitchManager::TYPE_PAD_XBOX ? display.xbox : 0;
}

void show(const Glyph& glyph) {
    glyph.player->gotoAndStop(glyphFrame(*glyph.display), glyph.path);
}

/// Answers whether the type was another before.
bool switchTo(const char* type) {
    return std::exchange(ControlSwitchManager::controlType, type) != type;
}

void onPointer(Point) {
    if (!ControlSwitchManager::mouseEnabled)
        return;
    Host::current().setCursorVisible(true);
    isMouseActive = true;
}

} // namespace

bool ControlSwitchManager::mouseActive() {
    return isMouseActive;
}

void ControlSwitchManager::initMouse() {
    Host& host = Host::current();
    // Fixed places, so a second call replaces the listeners instead of adding more.
    pointerListeners[0] = host.pointerMove.add(onPointer);
    pointerListeners[1] = host.pointerDown.add(onPointer);
    pointerListeners[2] = host.pointerUp.add(onPointer);
}

bool ControlSwitchManager::onUseKeyboard() {
    // Done before the early return, so the type changes even when the key is swallowed for ending
    // mouse use.
    const bool switched = switchTo(TYPE_KEYBOARD);
    if (std::exchange(isMouseActive, false))
        return true;
    Host::current().setCursorVisible(false);
    return switched;
}

bool ControlSwitchManager::onUseGameInput() {
    const bool switched = switchTo(useXBoxForGameInput ? TYPE_PAD_XBOX : TYPE_PAD_PLAIN);
    Host::current().setCursorVisible(false);
    // The exchange stands on the left so that it always runs; after a true switched it would be
    // skipped and the mouse would stay active. With the type already right and the mouse active,
    // the first input answers true and the next one false.
    return std::exchange(isMouseActive, false) || switched;
}

void ControlSwitchManager::addMokto(MoktoPlayer& player, const std::string& path,
                                    const ControlFeatureDisplay& display) {
    glyphs().push_back({&player, path, &display});
    // Shown at once, so the glyph need not wait for the next update to get its frame.
    show(glyphs().back());
}

void ControlSwitchManager::removeMokto(MoktoPlayer& player, const std::string& path,
                                       const ControlFeatureDisplay& display) {
    const auto found = std::ranges::find(glyphs(), Glyph{&player, path, &display});
    // Removes one entry at most: a glyph added twice must be removed twice, and one that is not
    // registered is ignored.
    if (found != glyphs().end())
        glyphs().erase(found);
}

void ControlSwitchManager::update() {
    for (const Glyph& glyph : glyphs())
        show(glyph);

    // Catches mouseEnabled being turned off while the mouse is in use, which no pointer event
    // would report.
    if (isMouseActive && !mouseEnabled) {
        logLine("[ControlSwitchManager.update]");
        Host::current().setCursorVisible(false);
        isMouseActive = false;
    }
}

} // namespace qel
