#pragma once

#include "game/town/actions/QelActor.h"
#include "game/town/ghosts/GhostFloatingAction.h"
#include "game/town/ghosts/GhostTail.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qel {

class Hauntable;
class MoktoPlayer;

/// A ghost: its name and voice, its drifting movement, its face and its tails. What it does in a step is
/// up to the action on top of its stack: floating, or haunting while it is inside an object.
class Ghost final : public QelActor {
public:
    static constexpr int GHOST_BOY = 1;
    static constexpr int GHOST_THIEF = 2;
    static constexpr int GHOST_ACTOR = 3;
    static constexpr int GHOST_PHANTOM = 4;
    static constexpr int GHOST_CAPTAIN = 5;
    static constexpr int GHOST_NURSE = 6;
    static constexpr int GHOST_CLOWN = 7;
    static constexpr int GHOST_DIVER = 8;
    static constexpr int GHOST_CHEF = 9;
    static constexpr int GHOST_PHARAOH = 10;
    static constexpr int GHOST_OVREL = 11;
    static constexpr int GHOST_TABBET = 12;
    static constexpr int GHOST_QUIMB = 13;
    static constexpr int GHOST_ZURROW = 14;
    static constexpr int GHOST_YARRIX = 15;

    /// By ghost id.
    static constexpr std::array<std::string_view, 17> GHOST_NAMES{
        "",     "boy",     "thief", "actor",  "phantom", "captain", "nurse",  "clown", "diver",
        "chef", "pharaoh", "ovrel", "tabbet", "quimb",   "zurrow",  "yarrix", ""};

    /// The frame of the face at which a main ghost's moan ends.
    static constexpr int MOAN_LENGTH = 21;

    // Springs that keep all ghosts in. While the radial lock is on, the others are not applied.
    static inline bool radialLock = false;
    static inline bool verticalLock = false;
    static inline bool leftLock = false;
    static inline bool rightLock = false;
    static inline double radialLockRadius = 230;
    static inline double lockEdgeTop = -250;
    static inline double lockEdgeBottom = 250;
    static inline double lockEdgeLeft = 250;
    static inline double lockEdgeRight = -250;

    Ghost(int id, Vector2D home, Vector2D leave, Vector2D human, int trigger, int face, int moansNum);
    ~Ghost() override;

    /// The atlas that the face and the tails take their textures from.
    void setAtlasName(const std::string& name);

    /// Takes the found flag from the progress, shows the face and starts floating.
    void load();

    /// Puts the ghost out of the object it is in, if any, without a cry.
    void leaveHauntable();

    bool faceVisible() const;
    void setFaceVisible(bool visible);
    void showTail();
    void hideTail();

    /// One step; the screens pass a time of 1.
    void update(double time);

    void updateTail(double time);
    void suckTail(double time);
    void resetSuck();
    void groupTail();

    /// Does nothing while a moan is playing.
    void moan();

    /// The file of one of this ghost's sounds, such as "Death" or "speak 1".
    std::string voiceFile(std::string_view sound) const;

    const MoktoPlayer& facePlayer() const { return *_facePlayer; }

    const int ghostID;
    const std::string ghostName;
    int moanLength = MOAN_LENGTH;
    double drag = 0.95;

    Vector2D homePosition;  ///< What it circles in the clock tower.
    Vector2D leavePosition; ///< What it heads for in any other building.
    Vector2D humanPosition; ///< Where it stands in human form.
    int hauntableTrigger;   ///< The kind of object whose last power frees it; 0 for none.
    int hauntableFace;      ///< The frame of an object's face that shows this ghost.

    bool isBonusGhost = false;
    bool humanControl = false;
    bool haunting = false; ///< Inside an object.
    bool found = false;    ///< Only found ghosts act and move.
    bool controlsEnabled = true;
    bool leavingEnabled = true;

    std::string possessSound;
    std::string unpossessSound;
    std::vector<std::string> moanSounds;

    Ghost* nearGhost = nullptr;     ///< The ghost that the player could switch to.
    Hauntable* hauntable = nullptr; ///< The object that it is over or inside.

    Vector2D velocity; ///< In units a step.
    Vector2D friction{drag, drag};

    /// The unit vector a quarter turn anticlockwise from its heading. It is upright at first, and a
    /// ghost at rest keeps its last direction.
    Vector2D rotation{-1, 0};

private:
    void setTailFromType();
    void simulate(double time);
    void applyLocks();
    void drawFace();
    void countUsage();

    GhostFloatingAction _floatingAction;
    std::vector<GhostTail> _tails;
    std::unique_ptr<MoktoPlayer> _facePlayer;
    bool _isMoaning = false;
    int _usageCount = 0;
};

} // namespace qel
