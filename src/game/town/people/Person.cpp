/*
 * Gives a townsperson looks, voice and traits, then moves and draws it. act() lets the base class
 * act first, and on a third call either removes a person who is out of sight or runs slowTick(),
 * which lowers fear, counts down the jump, shock and look timers and picks the eye frame. Only
 * after that is the position taken afresh from the place on the graph and the person drawn there.
 */
#include "game/town/people/Person.h"

#include "game/town/buildings/Building.h"
#include "game/town/ghosts/Ghost.h"
#include "game/town/ghosts/Hearing.h"
#include "game/town/graph/GraphNode.h"
#include "game/town/graph/GraphVert.h"
#include "game/town/people/BuildingPeople.h"
#include "mokto/player/MoktoPlayer.h"
#include "platform/core/Random.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qel {
namespace {

constexpr int STEPS_PER_SLOW_TICK = 3;
constexpr double OUT_OF_SIGHT_MARGIN = 100;
constexpr double LADDER_OFFSET = 10;

constexpr int EYES_AHEAD_FRAME = 10;
constexpr double EYE_TILT = 0.3;
constexpr int HAUNT_LOOK_TICKS = 50;
constexpr int HAUNT_LOOK_EXTRA_TICKS = 30;

constexpr double FULL_VOICE_DISTANCE = 75;

/// The heads and the bodies of each age come as a run of women's frames and then as many men's.
struct Build {
    int framesPerGender;
    double eyeHeight;
};
constexpr Build ADULT_BUILD{20, 120};
constexpr Build CHILD_BUILD{12, 60};
constexpr int NOSES = 14;

Person::PathIDs findPathIDs(const MoktoPlayer& player) {
    return {
        .inner = player.getPathID("inner"),
        .innerInner = player.getPathID("inner.inner"),
        .face = player.getPathID("inner.inner.face"),
        .faceInner = player.getPathID("inner.inner.face.inner"),
        .legs = player.getPathID("inner.inner.legs"),
        .handFront = player.getPathID("inner.inner.handFront"),
        .handBack = player.getPathID("inner.inner.handBack"),
        .eyes = player.getPathID("inner.inner.face.inner.eyes"),
        .legsStride = player.getPathID("inner.inner.legs.stride"),
        .handFrontStride = player.getPathID("inner.inner.handFront.stride"),
        .handBackStride = player.getPathID("inner.inner.handBack.stride"),
    };
}

} // namespace

// Members are initialised in the order of their declaration in the class: the path lookup needs
// the player, and the draw of a voice needs gender and age, so these must stay declared first.
Person::Person(Building& home)
    : QelActor(&home), player(std::make_unique<MoktoPlayer>(moktoClip, atlasName, "p")),
      pathIDs(findPathIDs(*player)), gender(Random::next() > 0.5 ? MALE : FEMALE),
      age(Random::next() > 0.5 ? ADULT : CHILD), voice(PersonVoice::pickVoice(gender, age, home)) {
    // A change of pose or mood must not restart the walk or lose the chosen head, body and nose.
    player->resetTimelineOnSwitch = false;
    player->gotoAndStopByID(EYES_AHEAD_FRAME, pathIDs.eyes);
    pushAction(_relaxing);

    walkingAccel += 0.05 * Random::next();
    runningAccel += 0.05 * Random::next();
    ladderAccel += 0.02 * Random::next();
    for (double* trait : {&bravery, &rationality, &influence, &curiosity, &attention})
        *trait += 4 * Random::next();
    randomiseAppearance();
}

Person::~Person() = default;

void Person::randomiseAppearance() {
    const Build& build = age == ADULT ? ADULT_BUILD : CHILD_BUILD;
    // Men's frames follow the women's: a boy starts at 1 + 12 = 13 and draws from 13 to 24, a
    // woman from 1 to 20.
    const int firstFrame = 1 + (gender == MALE ? build.framesPerGender : 0);
    head = firstFrame + Random::below(build.framesPerGender);
    body = firstFrame + Random::below(build.framesPerGender);
    nose = 1 + Random::below(NOSES);
    _eyeHeight = {0, -build.eyeHeight};

    player->gotoAndStopLabel(age);
    player->gotoAndStop(head, "inner.inner.head");
    player->gotoAndStop(body, "inner.inner.body");
    player->gotoAndStop(nose, "inner.inner.face.inner.nose");
}

void Person::act() {
    QelActor::act();
    if (++_actCount == STEPS_PER_SLOW_TICK) {
        _actCount = 0;
        // A removed person gets no slow tick and is not drawn again in this step.
        if (isOutOfSight()) {
            building->people->removePerson(*this);
            return;
        }
        slowTick();
    }
    if (currentGraphPos.vert) {
        position = currentGraphPos.getVector2D();
        // The offset is added to a position just read from the graph, so it does not build up from
        // step to step.
        if (onLadder())
            position.x += flipped ? LADDER_OFFSET : -LADDER_OFFSET;
    }
    draw();
}

bool Person::isOutOfSight() const {
    return position.x > building->camBounds.right() + OUT_OF_SIGHT_MARGIN ||
           position.x < building->camBounds.left() - OUT_OF_SIGHT_MARGIN;
}

void Person::slowTick() {
    calmDown();
    // Room 0 marks an exit edge. The flag is not cleared here, so it outlasts the edge.
    if (currentGraphPos.vert->roomID == 0)
        isExiting = true;

    // A jump comes before a shock, whose count stands still meanwhile. A count acts only as it
    // goes from 1 to 0, so a jump set to 15 ends in removal on the 15th slow tick.
    if (isJumping) {
        speed = 0;
        if (jumpCount > 0 && --jumpCount == 0)
            building->people->removePerson(*this);
    } else if (isShocked) {
        speed = 0;
        if (shockedCount > 0 && --shockedCount == 0)
            isShocked = false;
    }

    if (_hauntLookCount > 0 && --_hauntLookCount == 0)
        lookAhead();
    player->gotoAndStopByID(eyeFrame(), pathIDs.eyes);
}

int Person::eyeFrame() const {
    using std::numbers::pi;
    const Vector2D eyes = eyePosition();
    if (isJumping || _lookingAt.equalsNum(0, 0) || _lookingAt.equals(eyes))
        return EYES_AHEAD_FRAME;

    const double bearing = eyes.angleTo(_lookingAt);
    // A full turn is split into 20 frames of 18 degrees. A bearing of 0 while not flipped gives 0
    // - 0.3 + 1.571 = 1.271, then 10 * 1.271 / pi = 4.05, so frame 5.
    double angle = (flipped ? -bearing : bearing) - EYE_TILT + pi / 2;
    if (angle < 0)
        angle += 2 * pi;
    return 1 + static_cast<int>(10 * angle / pi);
}

void Person::draw() {
    player->graphic->setPosition(position.x, position.y);
    player->graphic->setScaleX(flipped ? -1 : 1);
    player->render();
}

int Person::roomID() const {
    const auto& [vert, dist] = currentGraphPos;
    if (vert->roomID != GraphVert::BETWEEN_ROOMS)
        return vert->roomID;
    // The length test avoids dividing by zero. On an edge of length 200 the distance 100 still
    // counts for node1 and 101 for node2.
    const bool pastMiddle = vert->length > 0 && dist / vert->length > 0.5;
    return (pastMiddle ? vert->node2 : vert->node1)->roomID;
}

bool Person::onLadder() const {
    return currentGraphPos.vert->type == GraphVert::LADDER;
}

Vector2D Person::eyePosition() const {
    return position.add(_eyeHeight);
}

bool Person::canSee(const Vector2D& point) const {
    // With a direction of 0 nothing is seen, nor is a point straight above or below.
    return (direction > 0 && point.x > position.x) || (direction < 0 && point.x < position.x);
}

void Person::lookAtHaunt(const Vector2D& point) {
    lookAtPosition(point);
    // Lasts 50 to 79 slow ticks, until slowTick() makes the person look ahead again.
    _hauntLookCount = HAUNT_LOOK_TICKS + Random::below(HAUNT_LOOK_EXTRA_TICKS);
}

void Person::lookAtPerson(const Person& other) {
    // Keeps the point where the other's eyes are now; the gaze does not follow if they move on.
    _lookingAt = other.eyePosition();
    _lookingAtPerson = true;
}

void Person::lookAtPosition(const Vector2D& point) {
    _lookingAt = point;
    _lookingAtPerson = false;
}

void Person::lookAhead() {
    lookAtPosition({0, 0});
}

void Person::say(PersonVoice::Line line) const {
    voice.say(line, voiceVolume(), voicePan());
}

double Person::voiceVolume() const {
    return heardVolume(position, FULL_VOICE_DISTANCE);
}

double Person::voicePan() const {
    return heardPan(position);
}

} // namespace qel
