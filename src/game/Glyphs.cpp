/*
 * Registers glyph clips with ControlSwitchManager and remembers each registration, so that clear
 * can pass the same player, path and display back to remove it.
 */
#include "game/Glyphs.h"

#include "framework/control/ControlSwitchManager.h"
#include "game/QelController.h"

namespace qel {

void Glyphs::add(MoktoPlayer& player, std::string path, const AbstractControlFeature& feature) {
    ControlSwitchManager::addMokto(player, path, feature.display.value());
    // The path is moved only here, after addMokto has read it.
    _glyphs.push_back({&player, std::move(path), &*feature.display});
}

void Glyphs::addHud(MoktoPlayer& hudPlayer) {
    const QelController& controller = QelController::controller;
    add(hudPlayer, "bottom.action.key", controller.possess);
    add(hudPlayer, "bottom.power1.key", controller.action1);
    add(hudPlayer, "bottom.power2.key", controller.action2);
    add(hudPlayer, "bottom.power3.key", controller.action3);
}

void Glyphs::clear() {
    for (const Glyph& glyph : _glyphs)
        ControlSwitchManager::removeMokto(*glyph.player, glyph.path, *glyph.display);
    // Emptying the list lets clear run twice, as when the destructor follows an explicit call.
    _glyphs.clear();
}

} // namespace qel
