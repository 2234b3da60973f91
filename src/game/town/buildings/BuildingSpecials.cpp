/*
 * Runs the special ghosts of a building from standing, through dying, to found. A trigger object
 * starts the death animation, and update() watches that animation for the picture of the ghost;
 * when it appears, release() counts the ghost as found, corrects the building's statistics and
 * puts the real ghost in the picture's place. The state is shared between isDying, kept here, and
 * the ghost's own found flag, which outlasts a reload. Nothing plays or dies while the building is
 * not loaded.
 */
#include "game/town/buildings/BuildingSpecials.h"

#include "framework/audio/Audio.h"
#include "game/data/BuildingStats.h"
#include "game/town/buildings/Building.h"
#include "game/town/buildings/BuildingData.h"
#include "game/town/ghosts/GhostManager.h"
#include "game/town/ghosts/Hearing.h"
#include "mokto/player/MoktoPlayer.h"
#include "platform/core/Random.h"
#include "platform/display/Image.h"

#include <algorithm>

namespace qel {

namespace {

constexpr double MUTTER_CHANCE = 0.001; ///< In each frame.
constexpr double FULL_VOLUME_DISTANCE = 100;
constexpr double PRE_TRIGGER_ATMOSPHERE = 0.5;
constexpr double RISING_SPEED = 10;

void mutter(const Ghost& special) {
    Audio::speech->playShortAudioFile(special.voiceFile(Random::next() > 0.5 ? "speak 1" : "speak 2"),
                                      heardVolume(special.humanPosition, FULL_VOLUME_DISTANCE));
}

} // namespace

bool BuildingSpecials::Special::isStanding() const {
    // A special that is dying or already found no longer stands, so it neither mutters nor answers
    // its trigger a second time.
    return !ghost->found && !isDying;
}

BuildingSpecials::BuildingSpecials(const BuildingData& buildingData, const std::vector<int>& specialsList,
                                   Building& owner)
    : building(owner), _moktoClip(buildingData.specialsData) {
    for (const int id : specialsList) {
        Ghost* ghost = GhostManager::instance().ghostIDLookup.at(id);
        // Paths join child names with dots, so the clip has to name its children after the ghosts,
        // with "inner" and "ghost" nested below.
        _specials.push_back({ghost, ghost->ghostName + ".inner", ghost->ghostName + ".inner.ghost"});
    }
}

BuildingSpecials::~BuildingSpecials() = default;

void BuildingSpecials::load() {
    unload();
    if (!_moktoClip)
        return;
    _moktoPlayer = std::make_unique<MoktoPlayer>(_moktoClip, building.atlasNameMidd, "s");
    for (Special& special : _specials) {
        // A death cut short by an unload does not count: the ghost was not found, so it stands
        // again and can be triggered anew.
        special.isDying = false;
        _moktoPlayer->setVisible(!special.ghost->found, special.ghost->ghostName);
        _moktoPlayer->gotoAndStop(1, special.ghost->ghostName);
    }
    _moktoPlayer->render();
    layer = _moktoPlayer->graphic;
}

void BuildingSpecials::unload() {
    if (layer)
        layer->removeFromParent();
    layer.reset();
    _moktoPlayer.reset();
}

void BuildingSpecials::update() {
    if (!_moktoPlayer)
        return;
    _moktoPlayer->render();

    for (const Special& special : _specials) {
        // The chance is drawn anew for each standing special, which makes about one mutter in a
        // thousand frames.
        if (special.isStanding() && Random::next() < MUTTER_CHANCE)
            mutter(*special.ghost);

        // The death animation's picture of the ghost is only a cue: the real ghost takes its place.
        if (const auto image = _moktoPlayer->getImage(special.ghostImagePath); image && !special.ghost->found)
            release(*special.ghost, *image);
        _moktoPlayer->setVisible(false, special.ghostImagePath);
    }
}

void BuildingSpecials::checkHauntablePreTrigger(int hauntableID) {
    if (standingBy(hauntableID))
        building.stats.setAtmosphere(building.stats.atmosphere() + PRE_TRIGGER_ATMOSPHERE);
}

void BuildingSpecials::checkHauntableTrigger(int hauntableID) {
    Special* special = standingBy(hauntableID);
    // Without a player the death could not play to its cue, so the special is left standing and
    // not marked as dying.
    if (!special || !_moktoPlayer)
        return;

    special->isDying = true;
    // The outer timeline is parked on its death label, and the inner one then plays once from its
    // first frame without looping.
    _moktoPlayer->gotoAndStopLabel("death", special->ghost->ghostName);
    _moktoPlayer->setLooping(MoktoPlayer::LOOPING_NONE, special->innerPath);
    _moktoPlayer->setVisible(false, special->ghostImagePath);
    _moktoPlayer->gotoAndPlay(1, special->innerPath);
    Audio::speech->playShortAudioFile(special->ghost->voiceFile("Death"));
}

/// The special who is still standing and has that kind of object for a trigger, or null.
BuildingSpecials::Special* BuildingSpecials::standingBy(int hauntableID) {
    // The first match in the order of the specials list wins, so if two share a trigger, one call
    // affects only one of them.
    for (Special& special : _specials) {
        if (special.ghost->hauntableTrigger == hauntableID && special.isStanding())
            return &special;
    }
    return nullptr;
}

void BuildingSpecials::release(Ghost& ghost, Image& risingImage) {
    // The player has already rendered this frame, so the image itself is hidden at once.
    risingImage.setVisible(false);
    GhostManager::instance().findGhost(ghost.ghostID);
    // The special leaves both counts of the living: 5 people with 2 special among them become 4
    // and 1.
    ++building.stats.killed;
    --building.stats.people;
    --building.stats.special;

    // The bounds are taken in the layer's coordinates. The layer is not null here, because
    // update() gets this far only while loaded.
    ghost.position = Vector2D::newFromRectCenter(risingImage.boundsIn(*layer));
    // Y grows downwards, so a negative speed makes the ghost rise.
    ghost.velocity = {0, -RISING_SPEED};
    // A ghost that is already in a building leaves it before it joins this one.
    if (ghost.building)
        ghost.building->removeGhost(ghost);
    building.addGhost(ghost);
    ghost.showTail();
    if (!ghost.moanSounds.empty())
        Audio::speech->playShortAudioFile(ghost.moanSounds.front());
}

} // namespace qel
