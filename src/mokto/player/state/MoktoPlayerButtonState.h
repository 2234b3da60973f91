#pragma once

#include "mokto/data/MoktoLayer.h"
#include "mokto/player/state/MoktoPooledState.h"
#include "platform/display/Image.h"

#include <functional>
#include <string>

namespace qel {

/// The state of a referencable button: up, over or down, following the touches on its quad.
class MoktoPlayerButtonState final : public MoktoPooledState<MoktoPlayerButtonState> {
public:
    static constexpr int TYPE = MoktoLayer::BUTTON;

    static constexpr int STATE_UP = 1;
    static constexpr int STATE_OVER = 2;
    static constexpr int STATE_DOWN = 3;

    using TouchListener = std::function<void(const std::string& path)>;

    /// Called when the button goes from down to over.
    TouchListener touchListener;
    std::string path;

    int state() const { return _state; }
    void setState(int state);

    /// The quad that last drew the button, or null.
    const std::shared_ptr<Image>& image() const { return _image; }

    /// Listens to the quad that has just drawn the button, in place of the one before.
    void attach(std::shared_ptr<Image> image);
    void onTouch(const Touch& touch);

private:
    friend MoktoPooledState;

    void reset();

    int _state = STATE_UP;
    std::shared_ptr<Image> _image;
    Connection _touchHandler;
};

} // namespace qel
