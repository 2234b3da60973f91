#pragma once

#include "game/town/animals/AbstractAnimal.h"

namespace qel {

/// An animal that stays where it is and moves only its head, whose frames look all the way round.
class SittingAnimal : public AbstractAnimal {
protected:
    static constexpr int HEAD_FRAMES = 20;

    SittingAnimal(const AnimalHome& home, std::span<const char* const> sounds);

    /// Now and then turns the head somewhere else.
    void lookAbout();
    void showHead(int frame);

private:
    std::string _headPath;
};

} // namespace qel
