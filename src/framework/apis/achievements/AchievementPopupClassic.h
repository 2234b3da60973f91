#pragma once

#include "platform/display/FrameClip.h"
#include "platform/tween/Tween.h"

#include <deque>
#include <memory>
#include <string>

namespace qel {

/// Shows a notice for each newly unlocked achievement, one at a time: it fades in, stays and fades out.
class AchievementPopupClassic {
public:
    /// Row by row.
    enum Position {
        TOP_LEFT = 1,
        TOP_CENTER,
        TOP_RIGHT,
        MIDDLE_LEFT,
        MIDDLE_CENTER,
        MIDDLE_RIGHT,
        BOTTOM_LEFT,
        BOTTOM_CENTER,
        BOTTOM_RIGHT,
    };

    AchievementPopupClassic(std::shared_ptr<FrameClip> graphic, Position position, double offX = 0,
                            double offY = 0);
    AchievementPopupClassic(const AchievementPopupClassic&) = delete;
    AchievementPopupClassic& operator=(const AchievementPopupClassic&) = delete;

    /// One frame for each achievement, labelled with its name. Its owner puts it on the display.
    std::shared_ptr<FrameClip> graphic;

    /// Where in the viewport; the offsets count inwards from its edges.
    Position position;
    double offX;
    double offY;

    void display(std::string name);

private:
    void showNext();
    void onNoticeOver();

    /// The notice on screen comes first.
    std::deque<std::string> _achievementQueue;
    Tween _notice;
};

} // namespace qel
