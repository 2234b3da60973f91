#pragma once

#include "mokto/player/MoktoPlayer.h"
#include "platform/core/Lifetime.h"

namespace qel {

/// An animation with an atlas of its own, both named by one path, loaded and unloaded together.
class MoktoSolo {
public:
    /// Null until the load has called back, and again after `unload`.
    std::unique_ptr<MoktoPlayer> player;

    /// `path` is an asset id without extension. Nothing is loaded yet.
    explicit MoktoSolo(std::string path, std::string prefix = "i");

    /// Calls back within the call or later, as the textures load; never after `unload` or destruction.
    void load(std::function<void()> onLoadCallback);
    void unload();

private:
    void onLoad();

    std::string _path;
    std::string _prefix;
    std::function<void()> _onLoadCallback;
    Lifetime _lifetime;
};

} // namespace qel
