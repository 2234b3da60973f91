/*
 * Loads an atlas, builds a player on it once the textures are in, and on unloading ends the player
 * before the atlas it draws from.
 */
#include "mokto/player/MoktoSolo.h"

#include "framework/texture/TextureManager.h"
#include "mokto/export/MoktoFormatter.h"

namespace qel {

MoktoSolo::MoktoSolo(std::string path, std::string prefix)
    : _path(std::move(path)), _prefix(std::move(prefix)) {}

void MoktoSolo::load(std::function<void()> onLoadCallback) {
    // Drops the pending `onLoad` of an earlier load.
    _lifetime.end();
    _onLoadCallback = std::move(onLoadCallback);
    TextureManager::addAtlas(_path, _path, {_prefix});
    TextureManager::loadAtlas(_path, _lifetime.guard([this] { onLoad(); }));
}

void MoktoSolo::onLoad() {
    player = std::make_unique<MoktoPlayer>(MoktoFormatter::getFromAmfFile(_path + ".amf"), _path, _prefix);
    // Taken out of the member first, so the callback may start another load.
    if (const auto callback = std::exchange(_onLoadCallback, nullptr))
        callback();
}

void MoktoSolo::unload() {
    _lifetime.end();
    player.reset();
    TextureManager::destroyAtlas(_path);
}

} // namespace qel
