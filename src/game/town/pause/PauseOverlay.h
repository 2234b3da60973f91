#pragma once

#include "game/Glyphs.h"
#include "game/town/pause/OptionsPage.h"
#include "platform/core/Signal.h"

#include <memory>

namespace qel {

class MoktoClick;
class MoktoSolo;
class Sprite;

/// The one menu that all screens share: the pause page, the two quit confirmations, the options and the
/// achievements. A screen opens it on a page, adds its picture, updates it once a frame and waits for
/// `onExit`. Keys, pad and mouse all work it; every change of an option is applied and saved at once.
class PauseOverlay {
public:
    static constexpr int ACTION_QUIT_GAME = 1;
    static constexpr int ACTION_QUIT_TITLE = 2;
    static constexpr int ACTION_CONTINUE = 3;

    /// A page's number is its frame in the overlay's animation.
    static constexpr int PAGE_PAUSE = 1;
    static constexpr int PAGE_QUIT_TITLE = 2;
    static constexpr int PAGE_QUIT_GAME = 3;
    static constexpr int PAGE_OPTIONS = 4;
    static constexpr int PAGE_CONTROL_SETTINGS = 5;
    static constexpr int PAGE_ACHIEVMENTS = 6;

    /// Which optional items the options page offers. Set before the overlay is made.
    static inline bool windowedOptionEnabed = false;
    static inline bool controlsOptionEnabed = false;

    /// Starts loading the animation.
    PauseOverlay();
    ~PauseOverlay();

    /// Until this is true the overlay has no picture and cannot be opened.
    bool isLoaded() const { return _optionsClick != nullptr; }
    std::shared_ptr<Sprite> graphic() const;

    /// Shows a page with the cursor on its default item.
    void showPage(int page);

    /// One frame of input and drawing.
    void update();

    /// True when opened as the pause menu; false when a screen opens another page directly, so that
    /// going back from it closes the overlay.
    bool pauseMode = true;

    /// Fires once for each closing, with one of the actions.
    Signal<int> onExit;

private:
    using Direction = OptionsPage::Direction;

    void onLoad();
    void addAreas();
    void moveCursor(int selection);
    void readButtons();
    void back();
    void leavePage();
    void choose(int item, Direction direction = Direction::None);
    void click(int item);
    void exitWith(int action);
    void showAchievements();

    std::unique_ptr<MoktoSolo> _optionsMokto;
    std::unique_ptr<MoktoClick> _optionsClick;
    std::unique_ptr<OptionsPage> _options;
    Glyphs _glyphs;
    int _currentPage = 0;
    int _currentSelection = 0; ///< an item of the page, counted from 1; 0 for none
};

} // namespace qel
