/*
 * Decides where a person goes next and whom they talk to. The picks draw at random with a limited
 * number of retries and end in setTargetGraphPos(), which passes on the building's graph.
 * pickNewPos(), pickNewRoom() and lookForConversation() leave alone a person who is exiting or
 * already in a conversation.
 */
#include "game/town/buildings/Building.h"
#include "game/town/buildings/BuildingRoom.h"
#include "game/town/graph/Graph.h"
#include "game/town/people/BuildingPeople.h"
#include "game/town/people/Person.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace qel {
namespace {

constexpr int EDGE_RETRIES = 100;
constexpr int ROOM_RETRIES = 500;
constexpr double SHORTEST_CONVERSATION_EDGE = 90;
constexpr int JUMP_TICKS = 15;

/// Draws until the pick suits or the retries run out; the last pick stands either way.
template <class Draw, class Suits>
auto drawUntil(int retries, Draw draw, Suits suits) {
    auto pick = draw();
    // The first draw is not a retry, so 100 retries allow up to 101 draws.
    while (!suits(pick) && retries-- > 0)
        pick = draw();
    return pick;
}

template <class List>
auto* anyOf(const List& list) {
    return list[Random::below(list.size())];
}

GraphPos anywhereOn(GraphVert* vert) {
    return {vert, vert->length * Random::next()};
}

} // namespace

void Person::setTargetGraphPos(const GraphPos& target) {
    setTarget(*building->graph, target);
}

void Person::pickNewPos() {
    if (isExiting || roomID() <= 0 || convo)
        return;
    const auto& verts = building->roomLookup[roomID()]->verts;
    if (verts.empty())
        return;
    setTargetGraphPos(drawUntil(
        EDGE_RETRIES, [&] { return GraphVert::getRandomPosition(verts); },
        [](const GraphPos& pos) { return !pos.vert->isolated; }));
}

void Person::pickNewRoom() {
    if (isExiting || convo)
        return;

    const auto& exits = building->graph->exitVerts;
    // Rationality sets the odds: at 1.5 a draw below 0.75 makes for an exit.
    if (isLeaving && Random::next() < rationality / 2 && !exits.empty()) {
        logLine("[Person.pickNewRoom] GET OUT!");
        GraphVert* exit = anyOf(exits);
        setTargetGraphPos({exit, exit->length * 0.5});
        return;
    }

    const BuildingRoom* room = drawUntil(
        ROOM_RETRIES, [&] { return anyOf(building->roomList); },
        [&](const BuildingRoom* r) { return r->roomID != roomID() && !r->verts.empty() && !r->isolated; });
    // The last draw may be an unsuitable room, so its edges are checked again before one is drawn
    // from them.
    if (room->verts.empty())
        return;
    setTargetGraphPos(anywhereOn(drawUntil(
        EDGE_RETRIES, [&] { return anyOf(room->verts); }, [](const GraphVert* v) { return !v->isolated; })));
}

void Person::lookForConversation() {
    const GraphVert* vert = currentGraphPos.vert;
    if (isExiting || convo || roomID() <= 0 || vert->length < SHORTEST_CONVERSATION_EDGE)
        return;

    BuildingPeople& people = *building->people;
    if (PersonConvo* held = people.convoOnVert(vert)) {
        // This ends the search even if join() turns the person away for lack of room.
        held->join(*this);
        return;
    }
    for (const auto& other : people.getPeopleOnVert(vert)) {
        // Also rules out the person themselves, should the list hold them, since their own x is
        // neither ahead nor behind.
        if (!canSee(other->position))
            continue;
        if (other->convo)
            other->convo->join(*this);
        else
            people.startConvo(*this, *other);
        return;
    }
}

void Person::leaveConversation() {
    if (convo)
        convo->leave(*this);
}

void Person::runUp(const GraphNode& window) {
    if (window.verts.empty())
        return;
    GraphVert* vert = window.verts.front();
    isRunningUp = true;
    if (convo)
        logLine("[Person.runUp] CONVO");
    // Stops 1 short of the window's end: with a length of 200 that is 199 if the window is node2,
    // else 1.
    setTargetGraphPos({vert, vert->node2 == &window ? vert->length - 1 : 1});
}

void Person::jump(const GraphNode& window) {
    speed = 0;
    isJumping = true;
    // slowTick() counts this down and then removes the person.
    jumpCount = JUMP_TICKS;
    jumpFlip = window.position.x < position.x;
}

void Person::randomisePosition() {
    if (isExiting || isJumping)
        return;
    leaveConversation();
    lookAhead();
    // Must come after leaving, because a conversation that lets a person go may give them a new
    // target through pickNewPos().
    clearTarget();
    currentGraphPos = anywhereOn(drawUntil(
        EDGE_RETRIES, [&] { return anyOf(building->graph->vertsList); },
        [](const GraphVert* v) { return v->roomID >= 1 && !v->isolated; }));
}

} // namespace qel
