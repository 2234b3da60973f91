#pragma once

#include "mokto/control/MoktoArea.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Signal.h"

#include <deque>

namespace qel {

class MoktoPlayer;

/// Turns the pointer into looks and clicks for the buttons of one player, which must outlive it. It acts
/// only while the mouse is the active control. Call `update` each frame, between time step and render.
class MoktoClick {
public:
    static inline bool enabled = true;

    /// Of overlapping areas, only the last shows its over look.
    bool onlyOverOne = true;

    explicit MoktoClick(MoktoPlayer& player);
    ~MoktoClick() { destroy(); }
    MoktoClick(const MoktoClick&) = delete;
    MoktoClick& operator=(const MoktoClick&) = delete;

    /// Ends it ahead of its destructor. Either may happen inside a click.
    void destroy();

    /// The rectangle is multiplied by `scale`, and `r` is in degrees. The off look is shown at once.
    void addArea(std::string_view path, MoktoArea::ClickListener onClick, double x, double y, double w,
                 double h, double r = 0, double scale = 1, int selectionID = 0);

    /// These change the last area added with the path. A frame shows at the next change into its state.
    void setEnabled(std::string_view path, bool isEnabled);
    void setOffFrame(std::string_view path, int frame);
    void setOverFrame(std::string_view path, int frame);
    void setDownFrame(std::string_view path, int frame);

    /// Of the area under the pointer at the last update that ran; 0 for none.
    int getSelectionID() const { return _areaOver ? _areaOver->selectionID : 0; }

    /// The pointer in the player's space, at the last update that ran.
    Point mouse() const { return _mouse; }

    void update();

private:
    MoktoArea* areaOf(std::string_view path);
    void show(MoktoArea& area, int state);
    void change(MoktoArea& area, int state);
    void click(MoktoArea& area);

    MoktoPlayer* _player;
    std::deque<MoktoArea> _areas;
    MoktoArea* _areaOver = nullptr;
    MoktoArea* _areaDown = nullptr;
    Point _mouse;
    bool _isMouseDown = false;
    bool _isMouseJustChanged = false;
    /// A press that no update has seen yet, though the button may be up again.
    bool _isPressUnseen = false;
    Connection _press;
    Connection _release;
    Lifetime _lifetime;
};

} // namespace qel
