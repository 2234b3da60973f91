#pragma once

#include "framework/maths/Vector2D.h"
#include "game/town/actions/QelActor.h"
#include "game/town/graph/GraphWalker.h"
#include "game/town/people/PersonVoice.h"
#include "game/town/people/action/PersonDreadingAction.h"
#include "game/town/people/action/PersonFreakingAction.h"
#include "game/town/people/action/PersonPanickingAction.h"
#include "game/town/people/action/PersonRelaxingAction.h"
#include "game/town/people/action/PersonWorryingAction.h"

#include <memory>
#include <string>
#include <string_view>

namespace qel {

class MoktoPlayer;
class PersonConvo;
struct GraphNode;
struct MoktoClip;

/// One townsperson. It walks the building's graph and carries a fear from 0 to 100, which haunts and
/// frightened neighbours raise and time lowers. The fear decides which of its five behaviours is in
/// charge, and every point gained feeds the building's atmosphere.
///
/// Timers count slow ticks, one to every three steps.
class Person : public QelActor, public GraphWalker, public std::enable_shared_from_this<Person> {
public:
    static constexpr double FEAR_CALM = 0;
    static constexpr double FEAR_NERVOUS = 20;
    static constexpr double FEAR_SCARED = 40;
    static constexpr double FEAR_PANICKED = 60;
    static constexpr double FEAR_FREAKED = 90;

    static constexpr std::string_view MALE = "M";
    static constexpr std::string_view FEMALE = "F";
    static constexpr std::string_view ADULT = "adult";
    static constexpr std::string_view CHILD = "child";

    /// The animation that all people share and its atlas; both are set before any building is made.
    static inline std::shared_ptr<const MoktoClip> moktoClip;
    static inline std::string atlasName;

    /// The instances of the animation that are driven every step. A stride is the loop inside the legs or
    /// a hand while they walk, run or climb, which steps on as far as the person goes.
    struct PathIDs {
        int inner, innerInner, face, faceInner, legs, handFront, handBack, eyes;
        int legsStride, handFrontStride, handBackStride;
    };

    /// How the legs go: the pace is the ground covered per step, over the last two steps, since a person in
    /// a conversation moves only every other step; the stride is how far through its loop the gait is.
    struct Gait {
        double travelled = 0;
        double lastStep = 0;
        double pace = 0;
        double stride = 0;
    };

    explicit Person(Building& building);
    ~Person() override;

    void act() override;

    /// On an edge between two rooms, the room of the nearer end.
    int roomID() const override;

    double fear() const { return _fear; }

    /// A rise always applies. A fall is ignored for a while after fear has risen past one of the levels.
    void setFear(double value);

    bool onLadder() const;
    Vector2D eyePosition() const;

    /// Whether the point lies on the side the person is heading for, however far away.
    bool canSee(const Vector2D& point) const;

    void lookAtHaunt(const Vector2D& point);
    void lookAtPerson(const Person& other);
    void lookAtPosition(const Vector2D& point);
    void lookAhead();
    bool isLookingAtPerson() const { return _lookingAtPerson; }
    bool isLookingToLeft() const { return _lookingAt.x < position.x; }

    /// Speaks as loud, and from the side, that the player's ghost would hear it.
    void say(PersonVoice::Line line) const;
    double voiceVolume() const;
    double voicePan() const;

    void setTargetGraphPos(const GraphPos& target);
    void pickNewPos();
    void pickNewRoom();
    void lookForConversation();

    /// Asks to leave the conversation, if in one; its talker is refused.
    void leaveConversation();

    void runUp(const GraphNode& window);
    void jump(const GraphNode& window);
    void randomisePosition();
    void randomiseAppearance();

    int personID = 0;
    std::unique_ptr<MoktoPlayer> player;
    PathIDs pathIDs;

    std::string_view gender;
    std::string_view age;
    PersonVoice voice;
    int nose = 0;
    int head = 0;
    int body = 0;

    double bravery = 1;            ///< divides the fear that a haunt adds
    double rationality = 1;        ///< speeds the fall of fear, and makes heading for an exit likelier
    double influence = 1;          ///< pulls the fear of others on the same edge
    double curiosity = 4;          ///< makes taking up something new likelier
    double attention = 1;          ///< makes walking out of a conversation likelier
    double firstScareFactor = 1.5; ///< the bonus of a first scare, which the haunts wear down

    double walkingAccel = 0.25;
    double runningAccel = 0.45;
    double ladderAccel = 0.1;

    bool isShocked = false;
    int shockedType = 0; ///< which of the three shock animations
    int shockedCount = 0;
    bool isRunningUp = false; ///< has made for a window; never cleared
    bool isJumping = false;
    int jumpCount = 0;
    bool isLeaving = false; ///< only follows the target it has
    bool isExiting = false; ///< has reached an exit edge, and runs on until out of sight
    bool firstAct = false;
    bool flipped = false; ///< facing left
    bool jumpFlip = false;

    PersonConvo* convo = nullptr;
    Gait gait;

private:
    void enterFearBand(bool rising);
    void calmDown();
    bool isOutOfSight() const;
    void slowTick();
    int eyeFrame() const;
    void draw();

    Vector2D _lookingAt; ///< the zero vector for looking ahead
    bool _lookingAtPerson = false;
    Vector2D _eyeHeight;
    int _actCount = 0;
    int _hauntLookCount = 0;
    double _fear = FEAR_CALM;
    int _fearSimple = 0; ///< the whole tens of the fear
    int _fearCount = 0;  ///< slow ticks until fear may fall again

    PersonRelaxingAction _relaxing;
    PersonWorryingAction _worrying;
    PersonDreadingAction _dreading;
    PersonPanickingAction _panicking;
    PersonFreakingAction _freaking;
};

} // namespace qel
