/*
 * Owns the people of one building and steps them in a fixed order: everyone acts and is put in a
 * layer, those who asked to go are taken out, and on every 30th update fear passes between people
 * on the same edge. The people and their conversations are all made in the constructor; afterwards
 * people are only taken away, and conversations are reused.
 */
#include "game/town/people/BuildingPeople.h"

#include "game/data/BuildingStats.h"
#include "game/town/buildings/Building.h"
#include "game/town/graph/Graph.h"
#include "mokto/player/MoktoPlayer.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/display/Sprite.h"

#include <algorithm>

namespace qel {
namespace {

constexpr int UPDATES_PER_PULL = 30;
constexpr double FULL_INFLUENCE = 200;

} // namespace

BuildingPeople::BuildingPeople(int peopleNum, Building& building)
    : background2Layer(std::make_shared<Sprite>()), background1Layer(std::make_shared<Sprite>()),
      foregroundLayer(std::make_shared<Sprite>()), _building(building) {
    if (peopleNum > 0 && building.graph->vertsList.empty())
        throw Error(concat("The building \"", building.buildingName, "\" has no floor for its people"));

    for (int id = 0; id < peopleNum; ++id) {
        Person& person = *personList.emplace_back(std::make_shared<Person>(building));
        person.randomisePosition();
        person.personID = id;
    }

    _toRemove.reserve(personList.size());
    // A conversation starts with two people, so half the head count, rounded down, is enough: 7
    // people get 3.
    for (int i = 0; i < peopleNum / 2; ++i)
        _convos.emplace_back(personList.size());

    // Everyone starts in front. Passing through the other layers first leaves those with room for all, so
    // that stepping onto the stairs never allocates.
    for (const auto& layer : {background2Layer, background1Layer, foregroundLayer}) {
        for (const auto& person : personList)
            layer->addChild(person->player->graphic);
    }
}

void BuildingPeople::update() {
    for (const auto& person : personList) {
        person->act();
        putInLayer(*person);
    }
    // Removal waits until everyone has acted, because erasing from the list inside the loop would
    // break it. It comes before the fear step, so those who are gone no longer affect their
    // neighbours.
    removeRequested();
    if (++_influenceCount == UPDATES_PER_PULL) {
        _influenceCount = 0;
        pullFear();
    }
}

void BuildingPeople::destroy() {
    // Stopping a behaviour keeps the town's count of freaking people right.
    for (const auto& person : personList)
        person->currentAction->stop();
    personList.clear();
    _convos.clear();
    Person::moktoClip = nullptr;
}

void BuildingPeople::removePerson(Person& person) {
    logLine("[BuildingPeople.removePerson]");
    _toRemove.push_back(&person);
}

void BuildingPeople::randomisePeoplePositions() {
    for (const auto& person : personList)
        person->randomisePosition();
}

PersonConvo* BuildingPeople::convoOnVert(const GraphVert* vert) {
    const auto found = std::ranges::find(_convos, vert, &PersonConvo::vert);
    // The pointer stays good until `destroy`, because the list does not grow after the
    // constructor.
    return found == _convos.end() ? nullptr : &*found;
}

void BuildingPeople::startConvo(Person& founder, Person& partner) {
    // Two people are free, so one of the conversations is too.
    std::ranges::find(_convos, 0, &PersonConvo::membersNum)->start(founder, partner);
}

void BuildingPeople::putInLayer(const Person& person) {
    const int type = person.currentGraphPos.vert->type;
    Sprite* layer = foregroundLayer.get();
    // Someone who is jumping stays in front even if their edge is a staircase.
    if (!person.isJumping && type == GraphVert::STAIRS_FRONT)
        layer = background1Layer.get();
    else if (!person.isJumping && type == GraphVert::STAIRS_BACK)
        layer = background2Layer.get();

    if (person.player->graphic->parent() != layer)
        layer->addChild(person.player->graphic);
}

void BuildingPeople::removeRequested() {
    BuildingStats& stats = _building.stats;
    for (Person* person : _toRemove) {
        person->player->graphic->removeFromParent();
        // Each request moves one person out of the regular count and into just one of these two.
        ++(person->isJumping ? stats.jumped : stats.scared);
        --stats.regular;
        --stats.people;
        // Has to precede the erase, which may free the person.
        person->currentAction->stop();
        std::erase_if(personList, [person](const auto& listed) { return listed.get() == person; });
    }
    _toRemove.clear();
}

void BuildingPeople::pullFear() {
    for (const auto& person : personList) {
        for (const auto& other : getPeopleOnVert(person->currentGraphPos.vert)) {
            if (other != person) {
                // Fear moves towards the neighbour's, up or down, by influence / 200 of the gap:
                // from 0.2 towards 0.6 with influence 50 it gains 0.1. New values count at once
                // for the pairs that follow, so the order of the list matters.
                const double gap = other->fear() - person->fear();
                person->setFear(person->fear() + gap * other->influence / FULL_INFLUENCE);
            }
        }
    }
}

} // namespace qel
