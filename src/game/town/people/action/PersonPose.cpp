/*
 * Turns a person's fear, motion and conversation into labels and frames of its player.
 * `posePerson` first books the ground covered since the last pose, then picks one of four
 * exclusive poses: climbing, shocked, jumping or on its feet. Only climbing and being on foot
 * drive the limbs, and a striding limb takes its frame from distance, not from time. The gait
 * record and `flipped` carry over to the next pose, so a step needs exactly one call.
 */
#include "game/town/people/action/PersonPose.h"

#include "game/town/people/Person.h"
#include "game/town/people/PersonConvo.h"
#include "mokto/player/MoktoPlayer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace qel {
namespace {

// Each of these three must be exceeded, so a value exactly at the limit falls to the slower case.
constexpr double TURNING_SPEED = 1;
constexpr double WALKING_SPEED = 0.5;
constexpr double RUNNING_SPEED = 3;

/// The ground that one frame of each loop covers, as the drawings of the townspeople have it: a planted
/// foot moves back by as much from one frame to the next.
constexpr double WALK_PER_FRAME = 4.95;
constexpr double RUN_PER_FRAME = 8.55;
constexpr double CLIMB_PER_FRAME = 2;

struct Emotion {
    std::string_view male;
    std::string_view female;
};
constexpr Emotion EMOTION_CALM{"normalM", "normalF"};
constexpr Emotion EMOTION_CALM_TALK{"talkM", "talkF"};
constexpr Emotion EMOTION_NERVOUS{"worriedM", "worriedF"};
constexpr Emotion EMOTION_NERVOUS_TALK{"talkNervousM", "talkNervousF"};
constexpr Emotion EMOTION_SCARED{"scaredM", "scaredF"};
constexpr Emotion EMOTION_PANICKED{"panickedM", "panickedF"};
constexpr Emotion EMOTION_FREAKED{"freakoutM", "freakoutF"};

constexpr std::string_view ACTION_STAND = "stand";
constexpr std::string_view ACTION_NERVOUS = "nervous";
constexpr std::string_view ACTION_WALK = "walk";
constexpr std::string_view ACTION_RUN = "run";
constexpr std::string_view ACTION_TALK = "talk";
constexpr std::string_view ACTION_CLIMB = "climb";

constexpr std::string_view ANIMATION_STILL = "still";
constexpr std::string_view ANIMATION_JUMP = "jump";
constexpr std::array<std::string_view, 3> ANIMATION_SHOCKED{"shocked1", "shocked2", "shocked3"};

// Each limit belongs to the band above it. From `FEAR_SCARED` on there is no separate talking
// face, so `talking` no longer matters.
const Emotion& emotionFor(double fear, bool talking) {
    if (fear < Person::FEAR_NERVOUS)
        return talking ? EMOTION_CALM_TALK : EMOTION_CALM;
    if (fear < Person::FEAR_SCARED)
        return talking ? EMOTION_NERVOUS_TALK : EMOTION_NERVOUS;
    if (fear < Person::FEAR_PANICKED)
        return EMOTION_SCARED;
    return fear < Person::FEAR_FREAKED ? EMOTION_PANICKED : EMOTION_FREAKED;
}

// The first rule that applies wins: motion, then a jump, then staying as before when there is no
// conversation. A listener turns to the talker, so with the talker at x 40 and the listener at x
// 100 it faces left.
bool facesLeft(const Person& person) {
    if (person.speed > TURNING_SPEED)
        return person.direction < 0;
    if (person.isJumping)
        return person.jumpFlip;
    if (!person.convo)
        return person.flipped;

    const Person& talker = person.convo->personTalking();
    if (&talker != &person)
        return talker.position.x < person.position.x;
    // The talker faces whoever it looks at, or else the middle of the conversation, which is
    // compared with `dist` of the graph position and not with x.
    return person.isLookingAtPerson() ? person.isLookingToLeft()
                                      : person.convo->center() < person.currentGraphPos.dist;
}

/// The animation inside starts again only when the label is a new one.
void show(MoktoPlayer& player, std::string_view label, int pathID, int innerPathID) {
    if (player.gotoAndStopLabelByID(label, pathID))
        player.gotoAndPlayByID(1, innerPathID);
}

void showLimbs(const Person& person, std::string_view legs, std::string_view hands) {
    person.player->gotoAndStopLabelByID(legs, person.pathIDs.legs);
    person.player->gotoAndStopLabelByID(hands, person.pathIDs.handFront);
    person.player->gotoAndStopLabelByID(hands, person.pathIDs.handBack);
}

/// Takes the ground covered since the last pose into the pace and the stride.
void pace(Person& person) {
    Person::Gait& gait = person.gait;
    // A total that has fallen counts as no step, so the stride never runs backwards and the frame
    // worked out from it stays in range.
    const double step = std::max(person.travelled - gait.travelled, 0.0);
    gait.travelled = person.travelled;
    // The mean of two steps smooths out a single uneven one. After steps of 4 and 0 the pace is 2,
    // still a walk, and only a second 0 brings the person to a stand.
    gait.pace = (step + gait.lastStep) / 2;
    gait.lastStep = step;
    gait.stride += step;
}

/// Puts the loop inside the limb at the place that the ground covered gives, so that planted feet keep
/// still on the floor whatever the speed, and stand when the person does.
void stride(const Person& person, int pathID, double perFrame) {
    // A loop without frames is left alone, as the remainder below would have no value. Otherwise a
    // stride of 52 at 4.95 per frame makes 10.5 frames, which in a loop of 8 leaves 2.5 and shows
    // frame 3, since frames count from 1.
    const int frames = person.player->getTotalFramesByID(pathID);
    if (frames > 0)
        person.player->gotoAndStopByID(1 + static_cast<int>(std::fmod(person.gait.stride / perFrame, frames)),
                                       pathID);
}

void showStriding(const Person& person, std::string_view legs, std::string_view hands, double perFrame) {
    showLimbs(person, legs, hands);
    stride(person, person.pathIDs.legsStride, perFrame);
    // Hands that do the same as the legs swing in step with them. Talking or nervous hands get
    // only their label, and the ground covered does not move them.
    if (hands == legs) {
        stride(person, person.pathIDs.handFrontStride, perFrame);
        stride(person, person.pathIDs.handBackStride, perFrame);
    }
}

/// By the ground actually covered, not by the speed, which can outlast the motion.
void showGait(const Person& person, bool talking) {
    const double pace = person.gait.pace;
    const bool calm = person.fear() < Person::FEAR_NERVOUS;
    // A run looks the same whatever the fear or talk. A pace of exactly 3 still walks, and one of
    // exactly 0.5 stands.
    if (pace > RUNNING_SPEED)
        showStriding(person, ACTION_RUN, ACTION_RUN, RUN_PER_FRAME);
    else if (pace > WALKING_SPEED)
        showStriding(person, ACTION_WALK,
                     !calm     ? ACTION_NERVOUS
                     : talking ? ACTION_TALK
                               : ACTION_WALK,
                     WALK_PER_FRAME);
    else if (!calm)
        showLimbs(person, ACTION_NERVOUS, ACTION_NERVOUS);
    else
        showLimbs(person, ACTION_STAND, talking ? ACTION_TALK : ACTION_STAND);
}

} // namespace

void posePerson(Person& person, bool talking) {
    MoktoPlayer& player = *person.player;
    const Person::PathIDs& paths = person.pathIDs;
    // Comes before the ladder's early return, so that climbed ground counts too and the frames
    // below use this step's distance.
    pace(person);

    // On a ladder the face and `flipped` stay as they were last set.
    if (person.onLadder()) {
        player.gotoAndStopLabelByID(ANIMATION_STILL, paths.inner);
        showStriding(person, ACTION_CLIMB, ACTION_CLIMB, CLIMB_PER_FRAME);
        return;
    }

    // Stored because `facesLeft` falls back on it when nothing else decides.
    person.flipped = facesLeft(person);
    const Emotion& emotion = emotionFor(person.fear(), talking);
    show(player, person.gender == Person::MALE ? emotion.male : emotion.female, paths.face, paths.faceInner);

    if (person.isShocked) {
        // `shockedType` has to be from 1 to 3 here, since it indexes the three labels without a
        // check.
        show(player, ANIMATION_SHOCKED[person.shockedType - 1], paths.inner, paths.innerInner);
    } else if (person.isJumping) {
        show(player, ANIMATION_JUMP, paths.inner, paths.innerInner);
    } else {
        show(player, ANIMATION_STILL, paths.inner, paths.innerInner);
        showGait(person, talking);
    }
}

} // namespace qel
