#pragma once

#include "game/Glyphs.h"
#include "game/screens/IrisScreen.h"

#include <memory>

namespace qel {

class MoktoClick;
class MoktoPlayer;

/// The first screen, and the one that every game comes back to. It loads the saved progress and offers to
/// play or, when a game has been begun, to continue it or start anew, each after asking.
class TitleScreen final : public IrisScreen {
public:
    enum class Dialogue { None, Continue, NewGame };

    TitleScreen();
    ~TitleScreen() override;

    void load() override;
    void enterStart(AbstractScreen* oldScreen) override;
    void exitStart(AbstractScreen* newScreen) override;
    void exitFinish(AbstractScreen* newScreen) override;
    void update() override;

    bool hasSave() const { return _hasSave; }
    Dialogue dialogue() const { return _dialogue; }

private:
    void addAreas();
    void addGlyphs();
    void readController();
    void onNext();
    void onBack();
    void showDialogue(Dialogue dialogue);
    void hideDialogue() { showDialogue(Dialogue::None); }
    void startNewGame();
    void continueSavedGame();

    std::unique_ptr<MoktoPlayer> _screenPlayer;
    std::unique_ptr<MoktoClick> _screenClick;
    Glyphs _glyphs;
    bool _hasSave = false;
    Dialogue _dialogue = Dialogue::None;
};

} // namespace qel
