#pragma once

#include "platform/display/Image.h"

namespace qel {

/// The picture shown in the middle of the window while a screen loads. It has a file of its own, read once,
/// because no atlas is at hand when it is needed. Without that file it shows nothing.
class LoadingScreenClip final : public Image {
public:
    LoadingScreenClip();
};

} // namespace qel
