#pragma once

#include "game/Glyphs.h"
#include "game/screens/IrisScreen.h"

#include <memory>

namespace qel {

class Image;
class MoktoPlayer;

/// The opening film of a new game, shown as if by an old projector. It leads to the tutorial when it has
/// run or is skipped. The title's music plays on.
class CreditsScreen final : public IrisScreen {
public:
    /// The story ends on the first of these frames; the second stands while the iris closes.
    static constexpr int FINISH_FRAME = 545;
    static constexpr int CLOSING_FRAME = 564;

    CreditsScreen();
    ~CreditsScreen() override;

    void load() override;
    void enterStart(AbstractScreen* oldScreen) override;
    void exitStart(AbstractScreen* newScreen) override;
    void exitFinish(AbstractScreen* newScreen) override;
    void update() override;

private:
    void addFilm();
    void addFlicker();
    void updateFlicker();
    void onFinishCredits();

    std::unique_ptr<MoktoPlayer> _screenPlayer;
    Glyphs _glyphs;
    std::shared_ptr<Image> _flicker;
    std::shared_ptr<Image> _frameTop;
    std::shared_ptr<Image> _frameBot;
    Timer _openTimer;
    int _frameCount = 1; ///< Which picture the bars show.
    int _updateCount = 0;
};

} // namespace qel
