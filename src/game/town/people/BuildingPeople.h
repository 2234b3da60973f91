#pragma once

#include "game/town/people/Person.h"
#include "game/town/people/PersonConvo.h"

#include <memory>
#include <ranges>
#include <vector>

namespace qel {

class Building;
class Sprite;

/// A building's ordinary people. It places them, steps them, keeps each in the layer for the edge it
/// stands on, counts and removes those who ran out or jumped, and spreads fear among neighbours.
class BuildingPeople {
public:
    /// The building's graph and voice lists must be ready.
    BuildingPeople(int peopleNum, Building& building);

    void update();
    void destroy();

    /// Takes effect at the end of the running update.
    void removePerson(Person& person);
    void randomisePeoplePositions();

    /// Views of `personList`: they copy nothing and last until the next update.
    auto getPeopleInRoom(int roomID) const {
        return personList | std::views::filter([roomID](const auto& p) { return p->roomID() == roomID; });
    }
    auto getPeopleOnVert(const GraphVert* vert) const {
        return personList |
               std::views::filter([vert](const auto& p) { return p->currentGraphPos.vert == vert; });
    }

    /// The conversation held on an edge, or null. An edge holds at most one.
    PersonConvo* convoOnVert(const GraphVert* vert);

    /// Neither person may be in a conversation already.
    void startConvo(Person& founder, Person& partner);

    std::shared_ptr<Sprite> background2Layer; ///< people on back stairs
    std::shared_ptr<Sprite> background1Layer; ///< people on front stairs
    std::shared_ptr<Sprite> foregroundLayer;  ///< everybody else

    /// Those still in the building, in the order they were made.
    std::vector<std::shared_ptr<Person>> personList;

private:
    void putInLayer(const Person& person);
    void removeRequested();
    void pullFear();

    Building& _building;
    int _influenceCount = 0;
    std::vector<Person*> _toRemove;

    /// One for every two people, made up front and reused; one without members is free.
    std::vector<PersonConvo> _convos;
};

} // namespace qel
