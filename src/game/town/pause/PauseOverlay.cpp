/*
 * Runs a menu whose pages are frames of one animation. Loading builds the mouse areas and the
 * options page; until then `showPage` and `update` do nothing. `showPage` picks the frame, the
 * live areas and the first selection, and each `update` takes the mouse, draws, and then reads at
 * most one press. Mouse and buttons meet in `choose`, except that clicks on the options page go to
 * `OptionsPage`. Every way out ends in `exitWith`, which tells the listeners of `onExit`.
 */
#include "game/town/pause/PauseOverlay.h"

#include "framework/apis/API.h"
#include "framework/control/ControlSwitchManager.h"
#include "game/HitArea.h"
#include "game/QelAchievements.h"
#include "game/QelController.h"
#include "game/data/QelGameStats.h"
#include "mokto/control/MoktoClick.h"
#include "mokto/player/MoktoPlayer.h"
#include "mokto/player/MoktoSolo.h"
#include "platform/core/Log.h"

#include <array>

namespace qel {
namespace {

constexpr int PAUSE = PauseOverlay::PAGE_PAUSE;
constexpr int CONFIRM = PauseOverlay::PAGE_QUIT_TITLE; ///< stands for both confirmations
constexpr int OPTIONS = PauseOverlay::PAGE_OPTIONS;

constexpr int CONTINUE = 1;
constexpr int PAUSE_ITEMS = 5;
constexpr int YES = 1;
constexpr int NO = 2;

constexpr int PLAIN_FRAME = 1;
constexpr int SELECTED_FRAME = 2;
constexpr double STICK_THRESHOLD = 0.9;

constexpr Rect BACK_AREA{-230, 165, 103, 41};
constexpr Rect OK_AREA{104, 165, 124, 41};

struct Item {
    const char* path;
    Rect area;
    int page;
    int number;
};
// An item's number is its place on its page, which the cursor and `choose` compare; the options
// use the constants of `OptionsPage`. An area 400 wide that starts at -200 is centred on the
// origin.
constexpr std::array<Item, 12> ITEMS{{
    {"continueBtn", {-200, -120, 400, 45}, PAUSE, CONTINUE},
    {"optionBtn", {-200, -70, 400, 45}, PAUSE, 2},
    {"achievementsBtn", {-200, -15, 400, 45}, PAUSE, 3},
    {"quitTitleBtn", {-200, 40, 400, 45}, PAUSE, 4},
    {"quitGameBtn", {-200, 90, 400, 45}, PAUSE, 5},
    {"yesBtn", {-200, -65, 400, 45}, CONFIRM, YES},
    {"noBtn", {-200, -5, 400, 45}, CONFIRM, NO},
    {"windowed", {-250, -140, 500, 45}, OPTIONS, OptionsPage::WINDOWED},
    {"music", {-250, -50, 500, 45}, OPTIONS, OptionsPage::MUSIC},
    {"sfx", {-250, -5, 500, 45}, OPTIONS, OptionsPage::SFX},
    {"voice", {-250, 30, 500, 45}, OPTIONS, OptionsPage::VOICE},
    {"controls", {-250, 95, 500, 45}, OPTIONS, OptionsPage::CONTROLS},
}};

/// Where the pause page's items after the first lead.
constexpr std::array PAUSE_LINKS{PauseOverlay::PAGE_OPTIONS, PauseOverlay::PAGE_ACHIEVMENTS,
                                 PauseOverlay::PAGE_QUIT_TITLE, PauseOverlay::PAGE_QUIT_GAME};

/// In the order of the marks "achiev1" to "achiev10".
constexpr std::array ACHIEVEMENT_MARKS{
    QelAchievements::JAMES_THE_ZOMBIE_ZEBRA,
    QelAchievements::THE_FRIENDLY_GHOST,
    QelAchievements::GHOST_TOWN,
    QelAchievements::GRIM_DETECTIVE,
    QelAchievements::NEXT_OF_KIN,
    QelAchievements::SPIRIT_LEVEL,
    QelAchievements::THE_FINAL_CURTAIN,
    QelAchievements::NINE_TENTHS_OF_THE_LAW,
    QelAchievements::MASS_HYSTERIA,
    QelAchievements::SPICE_OF_LIFE,
};

/// The page under which a page's items are listed.
int menuOf(int page) {
    // Both confirmations use the same yes and no items; `choose` tells them apart by the page
    // itself.
    return page == PauseOverlay::PAGE_QUIT_GAME ? CONFIRM : page;
}

} // namespace

PauseOverlay::PauseOverlay() : _optionsMokto(std::make_unique<MoktoSolo>("screens/options/options", "opt")) {
    _optionsMokto->load([this] { onLoad(); });
}

// Defined here, where the types held by the `unique_ptr` members are complete, as deleting them
// requires.
PauseOverlay::~PauseOverlay() = default;

std::shared_ptr<Sprite> PauseOverlay::graphic() const {
    return isLoaded() ? _optionsMokto->player->graphic : nullptr;
}

void PauseOverlay::onLoad() {
    MoktoPlayer& player = *_optionsMokto->player;
    player.onlyRenderWhenDirty = false;
    // From this point `isLoaded` is true. It comes first because the areas and the options page
    // both use this object.
    _optionsClick = std::make_unique<MoktoClick>(player);
    addAreas();
    _options = std::make_unique<OptionsPage>(player, *_optionsClick);
    const QelController& controls = QelController::controller;
    _glyphs.add(player, "infoBack", controls.back);
    _glyphs.add(player, "backBtn.key", controls.back);
    _glyphs.add(player, "okBtn.key", controls.next);
}

void PauseOverlay::addAreas() {
    addHitArea(*_optionsClick, "backBtn", {BACK_AREA}, [this] { back(); });
    addHitArea(*_optionsClick, "okBtn", {OK_AREA}, [] {});
    for (const Item& item : ITEMS) {
        // The optional items are checked once, here, so switching one on later adds no area for
        // it.
        const bool offered = item.page != OPTIONS || (item.number >= OptionsPage::firstItem() &&
                                                      item.number <= OptionsPage::lastItem());
        if (offered)
            addHitArea(*_optionsClick, item.path, {item.area, 0, item.number},
                       [this, number = item.number] { click(number); });
    }
}

void PauseOverlay::showPage(int page) {
    if (!isLoaded())
        return;
    MoktoPlayer& player = *_optionsMokto->player;
    player.gotoAndStop(page);
    // Set before the cursor is placed, since `moveCursor` reads the page to know which items it
    // moves among.
    _currentPage = page;
    // Page 3 is looked up as page 2, so both confirmations enable yes and no, while the items of
    // other pages are switched off.
    for (const Item& item : ITEMS)
        _optionsClick->setEnabled(item.path, item.page == menuOf(page));

    // A confirmation starts on no, so pressing confirm again at once does not quit. The control
    // settings have no items here and leave the selection as it was.
    if (page == PAUSE)
        moveCursor(CONTINUE);
    else if (menuOf(page) == CONFIRM)
        moveCursor(NO);
    else if (page == OPTIONS)
        moveCursor(OptionsPage::firstItem());
    else if (page == PAGE_ACHIEVMENTS)
        showAchievements();

    player.gotoAndStop(PLAIN_FRAME, "backBtn");
    player.gotoAndStop(PLAIN_FRAME, "okBtn");
}

// Accepts a selection one past either end: on the pause page 6 becomes 1, and 0 becomes 5.
void PauseOverlay::moveCursor(int selection) {
    const int menu = menuOf(_currentPage);
    const auto wrapped = [selection](int first, int last) {
        return selection > last ? first : selection < first ? last : selection;
    };
    // The options draw their own items, because those frames depend on the values as well as on
    // the cursor.
    if (menu == OPTIONS) {
        _currentSelection = wrapped(OptionsPage::firstItem(), OptionsPage::lastItem());
        _options->show(_currentSelection);
        return;
    }
    _currentSelection = wrapped(1, menu == PAUSE ? PAUSE_ITEMS : NO);
    for (const Item& item : ITEMS) {
        const int frame = item.number == _currentSelection ? SELECTED_FRAME : PLAIN_FRAME;
        if (item.page == menu)
            _optionsMokto->player->gotoAndStop(frame, item.path, true);
    }
}

void PauseOverlay::update() {
    if (!isLoaded())
        return;
    _optionsClick->update();
    // With the mouse in use the selection is whatever it points at. A 0, for nothing, matches no
    // item in `choose`.
    if (ControlSwitchManager::mouseActive())
        _currentSelection = _optionsClick->getSelectionID();
    if (_currentPage == OPTIONS)
        _options->follow(_currentSelection);
    _optionsMokto->player->render();

    // Turns the stick into presses of the four directions, beyond 0.9 either way. This has to come
    // before `readButtons`, which looks only at such presses.
    QelController& controls = QelController::controller;
    controls.moveX.setToBinary(controls.left, -STICK_THRESHOLD, false);
    controls.moveX.setToBinary(controls.right, STICK_THRESHOLD, true);
    controls.moveY.setToBinary(controls.down, -STICK_THRESHOLD, false);
    controls.moveY.setToBinary(controls.up, STICK_THRESHOLD, true);
    readButtons();
}

// Handles at most one press a call, in the order of the tests: up wins over down, and both win
// over back. A press that is found but not usable still ends the search.
void PauseOverlay::readButtons() {
    // Only the first press counts, and one that the page has no use for is left to the screen.
    const auto take = [](BinaryControlFeature& press, bool usable) {
        if (usable)
            press.consume();
        return usable;
    };
    // Relies on the numbering of the pages: those with items to move among are 1 to 4.
    const bool hasCursor = _currentPage <= OPTIONS;

    QelController& controls = QelController::controller;
    if (controls.up.justOn()) {
        if (take(controls.up, hasCursor))
            moveCursor(_currentSelection - 1);
    } else if (controls.down.justOn()) {
        if (take(controls.down, hasCursor))
            moveCursor(_currentSelection + 1);
    } else if (controls.back.justOn()) {
        back();
    } else if (controls.next.justOn()) {
        if (take(controls.next, _currentPage != PAGE_ACHIEVMENTS))
            choose(_currentSelection);
    } else if (controls.right.justOn()) {
        if (take(controls.right, _currentPage == OPTIONS))
            choose(_currentSelection, Direction::Right);
    } else if (controls.left.justOn()) {
        if (take(controls.left, _currentPage == OPTIONS))
            choose(_currentSelection, Direction::Left);
    } else if (controls.quit.justOn()) {
        // Closes from whatever page is showing, without the steps that going back takes.
        controls.quit.consume();
        exitWith(ACTION_CONTINUE);
    }
}

void PauseOverlay::back() {
    QelController::controller.back.consume();
    leavePage();
}

// Shared by the back control and by the answer no. A confirmation reached from the pause page
// returns there; with `pauseMode` false the same step closes the overlay. The control settings
// return to the options in both cases.
void PauseOverlay::leavePage() {
    if (_currentPage == PAGE_CONTROL_SETTINGS)
        showPage(OPTIONS);
    else if (_currentPage != PAUSE && pauseMode)
        showPage(PAUSE);
    else
        exitWith(ACTION_CONTINUE);
}

void PauseOverlay::choose(int item, Direction direction) {
    // The achievements and the control settings have no case, so a choice made there does nothing.
    switch (menuOf(_currentPage)) {
    case PAUSE:
        // Item 0 fails both tests. Item 4 gives index 2, the page that confirms quitting to the
        // title.
        if (item == CONTINUE)
            exitWith(ACTION_CONTINUE);
        else if (item > CONTINUE)
            showPage(PAUSE_LINKS[item - CONTINUE - 1]);
        break;
    case CONFIRM:
        if (item == YES)
            exitWith(_currentPage == PAGE_QUIT_GAME ? ACTION_QUIT_GAME : ACTION_QUIT_TITLE);
        else if (item == NO)
            leavePage();
        break;
    case OPTIONS:
        if (item >= OptionsPage::WINDOWED && item <= OptionsPage::VOICE)
            _options->change(item, direction);
        else if (item == OptionsPage::CONTROLS && direction == Direction::None)
            showPage(PAGE_CONTROL_SETTINGS);
        QelGameStats::save();
        break;
    }
}

// On the options page the pointer's place along the row decides the volume, so the click cannot go
// through `choose` there. On other pages it equals the confirm button.
void PauseOverlay::click(int item) {
    if (_currentPage != OPTIONS) {
        choose(item);
    } else if (item != OptionsPage::CONTROLS) {
        _options->click(item);
        QelGameStats::save();
    }
}

void PauseOverlay::exitWith(int action) {
    // A stick that is let go while the overlay is closed would otherwise leave its direction on.
    QelController& controls = QelController::controller;
    for (BinaryControlFeature* direction : {&controls.left, &controls.right, &controls.down, &controls.up})
        direction->reset();
    onExit.dispatch(action);
}

void PauseOverlay::showAchievements() {
    int mark = 0;
    for (const char* name : ACHIEVEMENT_MARKS) {
        const double progress = API::achievements->achievementsNamesLookup.at(name)->progress;
        logLine("[PauseOverlay.setAchievement]", name, progress);
        // The count goes up before use, so the first name sets `achiev1`. Progress of 1 or more
        // shows frame 2; 0.99 stays on frame 1.
        _optionsMokto->player->gotoAndStop(progress >= 1 ? 2 : 1, concat("achiev", ++mark), true);
    }
}

} // namespace qel
