#pragma once

#include "support/Pilot.h"

namespace qel::test {

/// The ways from one screen to the next, taken by a pilot's controls alone. Each starts from any state of its
/// screen with the overlay closed, and throws `Error` if the game does not follow.
class Tour {
public:
    Tour(RealGame& game, Pilot& pilot) : _game(game), _pilot(pilot) {}

    /// From the title to the film.
    void beginGame();
    /// From the film to the tutorial, until that takes input.
    void skipFilm();
    /// From the tutorial to the town.
    void takeLesson();
    /// From the title, with a save, to the town.
    void continueGame();
    /// From the town to the title.
    void quitToTitle();
    /// From the town to the ending; it takes the cheat file.
    void cheatToEnding();
    /// From the totals to the title.
    void leaveTotals();

    /// Waits for the tutorial's iris to open.
    void awaitLesson();

    /// The first press after a change of device only changes the glyphs, so one tap may not be enough.
    void tapUntil(Control control, const std::function<bool()>& done, std::string_view awaited);

private:
    void awaitTown();

    RealGame& _game;
    Pilot& _pilot;
};

} // namespace qel::test
