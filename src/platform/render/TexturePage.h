#pragma once

#include "platform/core/Geometry.h"
#include "platform/image/Dxt.h"

#include <atomic>
#include <memory>
#include <variant>

namespace qel {

/// The pixels behind any number of textures: one picture file's worth, plain or compressed. They start in
/// memory; a renderer that draws on the GPU moves them there, and from then on only it can draw the page.
class TexturePage : public std::enable_shared_from_this<TexturePage> {
public:
    /// A renderer's hold on the pixels that it has moved to the GPU.
    class GpuCopy {
    public:
        virtual ~GpuCopy() = default;
    };

    explicit TexturePage(Bitmap bitmap);
    explicit TexturePage(DxtImage image);
    ~TexturePage() { --_liveCount; }

    /// How many pages exist, released or not.
    static int liveCount() { return _liveCount; }

    int width() const { return _width; }
    int height() const { return _height; }

    /// Whether smooth sampling anywhere in `area` (pixels) meets only opaque pixels: those in it and those
    /// that touch it. False once the pixels have left memory.
    bool isOpaque(const Rect& area) const;

    /// The pixels in the form they have now; at most one of the three is not null.
    const Bitmap* bitmap() const { return std::get_if<Bitmap>(&_pixels); }
    const DxtImage* compressed() const { return std::get_if<DxtImage>(&_pixels); }
    const GpuCopy* gpuCopy() const;

    /// Frees the pixels in memory in favour of `copy`.
    void moveToGpu(std::unique_ptr<GpuCopy> copy) { _pixels = std::move(copy); }

    /// Frees the pixels wherever they are. What still shows the page draws nothing.
    void release() { _pixels = std::monostate(); }
    bool released() const { return std::holds_alternative<std::monostate>(_pixels); }

private:
    static inline std::atomic<int> _liveCount = 0; ///< Pages are also made by the threads that decode them.

    int _width;
    int _height;
    std::variant<std::monostate, Bitmap, DxtImage, std::unique_ptr<GpuCopy>> _pixels;
};

} // namespace qel
