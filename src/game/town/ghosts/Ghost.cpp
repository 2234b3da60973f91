/*
 * Moves a ghost through one step at a time and keeps its face, voice and usage count in line with
 * that. The action on the stack runs first and changes the velocity; the ghost then applies the
 * springs and drag, moves, turns and redraws its face. A ghost inside an object skips that second
 * half, but its time under control still counts. The found flag holds back both halves.
 */
#include "game/town/ghosts/Ghost.h"

#include "framework/audio/Audio.h"
#include "framework/texture/TextureManager.h"
#include "game/data/QelGameStats.h"
#include "game/town/hauntables/Hauntable.h"
#include "mokto/export/MoktoFormatter.h"
#include "mokto/player/MoktoPlayer.h"
#include "platform/core/Random.h"
#include "platform/core/Text.h"
#include "platform/display/Sprite.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

namespace qel {

namespace {

constexpr const char* FACE_PREFIX = "g";
constexpr const char* HEAD = "head";
constexpr const char* FACE = "head.face";

constexpr double RADIAL_SPRING = 0.005;
constexpr double EDGE_SPRING = 0.01;

/// Drag never quite stops a ghost. Below this speed it has no heading worth turning to.
constexpr double RESTING_SPEED = 1e-9;

constexpr double FASTEST_HEAD_FRAME = 11;
constexpr double SPEED_PER_HEAD_FRAME = 1.5;
constexpr double MOAN_VOLUME = 0.5;
constexpr int USAGE_PERIOD = 62; ///< Steps under control that count as one use.

// The clip is read on the first call and then shared by the players of all ghosts, each of which
// keeps its own reference.
std::shared_ptr<const MoktoClip> faceClip() {
    static const std::shared_ptr<const MoktoClip> clip =
        MoktoFormatter::getFromAmfFile("town/ghost/ghost.amf");
    return clip;
}

// Up to speed 1 the head shows frame 1. Speed 4 gives 3 / 1.5 = 2, so frame 3, and from speed 16
// on it stays at frame 11. The clamp comes before the cast, so a huge speed cannot overflow the
// int.
int headFrame(double speed) {
    return 1 + static_cast<int>(std::clamp((speed - 1) / SPEED_PER_HEAD_FRAME, 0.0, FASTEST_HEAD_FRAME - 1));
}

} // namespace

// The sound names are built from `ghostName`, which therefore has to stay declared ahead of them
// in the class. An id beyond the table of names throws.
Ghost::Ghost(int id, Vector2D home, Vector2D leave, Vector2D human, int trigger, int face, int moansNum)
    : ghostID(id), ghostName(GHOST_NAMES.at(id)), homePosition(home), leavePosition(leave),
      humanPosition(human), hauntableTrigger(trigger), hauntableFace(face),
      possessSound(voiceFile("Possess")), unpossessSound(voiceFile("Unpossess")),
      _facePlayer(std::make_unique<MoktoPlayer>(faceClip(), "", FACE_PREFIX)) {
    for (int number = 1; number <= moansNum; ++number)
        moanSounds.push_back(voiceFile(concat("Moan ", number)));

    // A little off its home, where it would have nothing to circle.
    position.x = home.x + Random::next() * 2 - 1 + 0.01;
    position.y = home.y + Random::next() * 2 - 1;

    graphics = std::make_shared<Sprite>();
    setTailFromType();
    graphics->addChild(_facePlayer->graphic);
    QelGameStats::ghostUsage.set(ghostID, 0);
}

Ghost::~Ghost() = default;

// For the boy, "Possess" gives "voices/ghosts specials/Boy Possess.mp3". The name must not be
// empty, as `substr(1)` throws on an empty string.
std::string Ghost::voiceFile(std::string_view sound) const {
    const char initial = static_cast<char>(std::toupper(ghostName[0]));
    return concat("voices/ghosts specials/", initial, ghostName.substr(1), ' ', sound, ".mp3");
}

void Ghost::setAtlasName(const std::string& name) {
    _facePlayer->setTextureList(TextureManager::getTextureList(name, FACE_PREFIX));
    for (GhostTail& tail : _tails)
        tail.setAtlasName(name);
}

void Ghost::load() {
    found = QelGameStats::ghostsFoundLookup[ghostID];
    _facePlayer->gotoAndStop(ghostID);
    _facePlayer->gotoAndStop(1, HEAD);
    _facePlayer->gotoAndStop(1, FACE);
    drawFace();
    // A second `load` finds the floating action, or one above it, still in place and must not push
    // it again.
    if (!currentAction)
        pushAction(_floatingAction);
}

void Ghost::leaveHauntable() {
    if (haunting && hauntable)
        hauntable->hauntingAction.eject();
}

bool Ghost::faceVisible() const {
    return _facePlayer->graphic->visible();
}

void Ghost::setFaceVisible(bool visible) {
    _facePlayer->graphic->setVisible(visible);
}

void Ghost::update(double time) {
    if (found)
        act();
    // `haunting` is read after the action has run, so an action that sets it stops the drift in
    // the same step.
    if (found && !haunting)
        simulate(time);
    if (humanControl)
        countUsage();
}

void Ghost::moan() {
    if (_isMoaning)
        return;
    Audio::speech->playShortAudioFile(moanSounds.at(Random::below(moanSounds.size())), MOAN_VOLUME);
    // Starts at frame 2 because frame 1 is the face at rest, to which `simulate` returns it when
    // the moan is over.
    _facePlayer->gotoAndPlay(2, FACE);
    _isMoaning = true;
}

void Ghost::simulate(double time) {
    applyLocks();
    velocity.multiplyVectorMod(friction).multiplyMod(time);
    // Drag is restored after each use, so any other friction set on a ghost lasts for a single
    // step.
    friction = {drag, drag};
    position.addMod(velocity);

    const double speed = velocity.length();
    // The threshold also keeps the division away from a speed of 0. `normal` is as long as the
    // velocity, so dividing by the speed leaves a unit vector.
    if (speed > RESTING_SPEED)
        rotation = velocity.normal(false).divide(speed);

    _facePlayer->gotoAndStop(headFrame(speed * time), HEAD);
    if (_isMoaning && _facePlayer->getCurrentFrame(FACE) == moanLength) {
        _facePlayer->gotoAndStop(1, FACE);
        _isMoaning = false;
    }
    drawFace();
}

void Ghost::applyLocks() {
    if (radialLock) {
        // Past the radius the pull grows with the whole distance from the origin, not with the
        // overshoot: at 240 with a radius of 230 it is 240 * 0.005 = 1.2 a step.
        if (position.lengthSqr() > radialLockRadius * radialLockRadius)
            velocity.subtractMod(position.multiply(RADIAL_SPRING));
        return;
    }
    // The edges pull by the overshoot alone: with the top at -250, a ghost at -350 gains 100 *
    // 0.01 = 1 downwards each step.
    if (verticalLock && position.y < lockEdgeTop)
        velocity.y += (lockEdgeTop - position.y) * EDGE_SPRING;
    if (verticalLock && position.y > lockEdgeBottom)
        velocity.y += (lockEdgeBottom - position.y) * EDGE_SPRING;
    if (rightLock && position.x > lockEdgeRight)
        velocity.x += (lockEdgeRight - position.x) * EDGE_SPRING;
    if (leftLock && position.x < lockEdgeLeft)
        velocity.x += (lockEdgeLeft - position.x) * EDGE_SPRING;
}

void Ghost::drawFace() {
    _facePlayer->graphic->setPosition(position.x, position.y);
    // Turns `rotation` back by a quarter to get the heading. The initial {-1, 0} has the angle pi,
    // which becomes one and a half pi: straight up, as y grows downwards.
    _facePlayer->graphic->setRotation(rotation.angle() + std::numbers::pi / 2);
    _facePlayer->render();
}

void Ghost::countUsage() {
    if (++_usageCount < USAGE_PERIOD)
        return;
    _usageCount = 0;
    // The zero test has to come before the increment, or no ghost would count as newly used. A
    // first spell of 124 steps adds 2 to this ghost's usage but 1 to the number of ghosts used.
    if (QelGameStats::ghostUsage[ghostID] == 0)
        ++QelGameStats::ghostsUsed;
    QelGameStats::ghostUsage.increment(ghostID);
}

} // namespace qel
