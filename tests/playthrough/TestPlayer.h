#pragma once

#include "support/Pilot.h"

#include <map>
#include <optional>

namespace qel {
class Person;
}

namespace qel::test {

enum class Style {
    Plain,    ///< Frightens people until they panic, and leaves alone those who are on their way out.
    Gentle,   ///< The same, but never so much that anyone could leap.
    Fierce,   ///< Keeps on until they are frantic, and does what it can to make them leap.
    Thorough, ///< Also fills every atmosphere, tries every haunt and plays every ghost.
};

std::ostream& operator<<(std::ostream& out, Style style);

/// Plays the town as a practised player would. It knows no building and no object beforehand: it looks at the
/// game's state, chooses, and acts through a pilot alone. It throws `Error` if it gets nowhere.
class TestPlayer {
public:
    TestPlayer(RealGame& game, Pilot& pilot, Style style) : _game(game), _pilot(pilot), _style(style) {}

    /// From any point of a game until it is won.
    void emptyTheTown();
    /// Goes to a building and frightens people until no more than `left` ordinary ones are inside.
    void scareOut(int buildingID, int left = 0);

private:
    /// One thing that an object can do: the power in that place, or being pushed.
    struct Haunt {
        static constexpr int PUSH = -1;

        const Hauntable* object;
        int place;

        bool operator==(const Haunt&) const = default;
        bool isUnlocked() const;
        bool isTried() const;
        double seconds() const;
        /// The fear it would add to someone in its room who is not used to it; for a push, in each step.
        double fright(const Person& person, bool seen) const;
    };

    // The course of a game: TestPlayer.cpp.
    void keepAt(std::string_view task, const std::function<bool()>& done, const std::function<void()>& turn);
    void spreadFrenzy();
    void fillAtmosphere();
    void tryEverything();
    void freeSpecials();
    void playEveryGhost();
    void stepOutAndBack();

    // The choice and use of a haunt: TestPlayerHaunts.cpp.
    static std::vector<Haunt> haunts();
    static std::optional<Haunt> triggerOfASpecial();
    bool scareSomebody();
    void stirASpecial();
    bool use(const Haunt& haunt, const std::function<bool()>& stillWanted);
    void push(const std::function<bool()>& goOn);
    double worth(const Haunt& haunt) const;
    bool goesTooFar(const Haunt& haunt) const;

    RealGame& _game;
    Pilot& _pilot;
    const Style _style;
    bool _sparesSome = false; ///< The game must not end yet.
    std::map<const Hauntable*, int> _uses;
};

} // namespace qel::test
