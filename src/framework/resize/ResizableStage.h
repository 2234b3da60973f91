#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Signal.h"

#include <memory>
#include <string_view>
#include <vector>

namespace qel {

class BlackBars;
class Sprite;
class TextField;

/// The base of the application's root object. It fits a picture of a designed size into whatever window it
/// gets, showing more of the scene, up to a maximum size, where the window's shape differs. The resulting
/// geometry is static, for everyone to read; all its rectangles are centred on 0.
class ResizableStage {
public:
    ResizableStage(double designedWidth, double designedHeight, double maxWidth, double maxHeight,
                   bool showBlackBars = false);
    ResizableStage(const ResizableStage&) = delete;
    ResizableStage& operator=(const ResizableStage&) = delete;
    virtual ~ResizableStage();

    /// The root object, while there is one.
    static inline ResizableStage* resizableStage = nullptr;

    /// The whole window, in pixels.
    static inline Rect stageArea;
    static inline Point stageCentre;
    /// What is meant to be seen, in designed units and in pixels.
    static inline Rect viewport;
    static inline Rect viewportScaled;
    static inline Rect designedArea;
    /// Pixels to a designed unit.
    static inline double scale = 1;

    /// Dispatched once the geometry is up to date.
    static inline Signal<> resize;
    /// The application lost the focus, or gained it.
    static inline Signal<> deactivate;
    static inline Signal<> reactivate;

    bool fullscreen() const;
    void setFullscreen(bool fullscreen);

    /// Whether the window is covered outside the viewport.
    bool showBlackBars() const;
    void setShowBlackBars(bool show);

    /// Does nothing before `initDebugText`.
    void addDebugLine(std::string_view line);

protected:
    virtual void firstResize() {}
    virtual void onStageResize();
    virtual void onReactivate() { reactivate.dispatch(); }
    virtual void onDeactivate() { deactivate.dispatch(); }

    void updateScales();
    void initDebugText();

    /// This object's node in the classic display tree.
    const std::shared_ptr<Sprite> _classicRoot;
    bool _isFirstResizeDone = false;

private:
    void placeBlackBars();

    double _designedWidth;
    double _designedHeight;
    double _maxWidth;
    double _maxHeight;
    /// Width over height: as designed, and of the widest and the tallest view allowed.
    double _designedRatio = _designedWidth / _designedHeight;
    double _maxWidthRatio = _maxWidth / _designedHeight;
    double _maxHeightRatio = _designedWidth / _maxHeight;

    bool _needBlackBars = false;
    std::shared_ptr<BlackBars> _blackBarContainer;
    std::shared_ptr<TextField> _debugText;
    std::vector<Connection> _hostConnections;
};

} // namespace qel
