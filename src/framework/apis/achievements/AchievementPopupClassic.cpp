/*
 * Names wait in a queue whose front is the notice on screen. display starts the first, and from
 * then on each notice that ends starts the next through onNoticeOver, until the queue is empty and
 * the graphic is hidden.
 */
#include "framework/apis/achievements/AchievementPopupClassic.h"

#include "framework/resize/ResizableStage.h"

#include <array>

namespace qel {

namespace {

constexpr double FADE_SECONDS = 1;
constexpr double STAY_SECONDS = 4;

} // namespace

AchievementPopupClassic::AchievementPopupClassic(std::shared_ptr<FrameClip> graphic, Position position,
                                                 double offX, double offY)
    : graphic(std::move(graphic)), position(position), offX(offX), offY(offY) {
    this->graphic->setAlpha(0);
    this->graphic->setVisible(false);
    this->graphic->gotoAndStop(1);
}

void AchievementPopupClassic::display(std::string name) {
    _achievementQueue.push_back(std::move(name));
    if (_achievementQueue.size() == 1)
        showNext();
}

void AchievementPopupClassic::showNext() {
    const Rect& view = ResizableStage::viewport;
    const std::array columns{view.left() + offX, offX, view.right() - offX};
    const std::array rows{view.top() + offY, offY, view.bottom() - offY};
    // BOTTOM_LEFT is 7, so its cell is 6: column 6 % 3 = 0 is the left one and row 6 / 3 = 2 the
    // bottom one.
    const std::size_t cell = position - TOP_LEFT;
    graphic->setPosition(columns[cell % columns.size()], rows.at(cell / columns.size()));

    graphic->setAlpha(0);
    graphic->setVisible(true);
    graphic->gotoAndStop(_achievementQueue.front());

    const auto fade = [this](double from, double to) {
        const auto setAlpha = [this](double alpha) { graphic->setAlpha(alpha); };
        return TweenStep::value(from, to, FADE_SECONDS, setAlpha, Easing::QuadInOut);
    };
    _notice = Tween(TweenStep::serial({fade(0, 1), TweenStep::delay(STAY_SECONDS), fade(1, 0)}),
                    [this] { onNoticeOver(); });
}

void AchievementPopupClassic::onNoticeOver() {
    // The finished name leaves only now, because display takes an empty queue to mean that nothing
    // is showing.
    _achievementQueue.pop_front();
    if (_achievementQueue.empty())
        graphic->setVisible(false);
    else
        showNext();
}

} // namespace qel
