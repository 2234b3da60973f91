#pragma once

#include "game/Glyphs.h"
#include "game/screens/IrisScreen.h"

#include <memory>

namespace qel {

class MoktoClick;
class MoktoPlayer;

/// The totals of a finished game, as the ending worked them out. Entering it judges the last achievements
/// and saves a new game in the finished one's place. It leads back to the title.
class FinalScreen final : public IrisScreen {
public:
    FinalScreen();
    ~FinalScreen() override;

    void load() override;
    void enterStart(AbstractScreen* oldScreen) override;
    void exitStart(AbstractScreen* newScreen) override;
    void exitFinish(AbstractScreen* newScreen) override;
    void update() override;

private:
    void showTotals();
    void gotoTitle();

    std::unique_ptr<MoktoPlayer> _screenPlayer;
    std::unique_ptr<MoktoClick> _screenClick;
    Glyphs _glyphs;
};

} // namespace qel
