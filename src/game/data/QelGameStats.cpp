/*
 * Carries progress between the live static fields and a save slot. Both reset and load go through
 * adoptProgress, the first with a default QelGameSave and the second with a decoded one, and only
 * load touches the volumes and the fullscreen setting. Going the other way, save gathers the same
 * fields and options into one record. Values that the record does not hold, such as
 * hasCompletedGame, stay as they were.
 */
#include "game/data/QelGameStats.h"

#include "framework/audio/Audio.h"
#include "framework/resize/ResizableStage.h"
#include "framework/save/SaveManager.h"
#include "game/data/QelGameSave.h"
#include "game/town/ghosts/Ghost.h"
#include "platform/core/Error.h"

namespace qel {

namespace {

constexpr int CHEAT_PEOPLE = 6;
constexpr double CHEAT_ATMOSPHERE = 99;

void adoptProgress(const QelGameSave& save) {
    // A save with options only may lack buildings, and each missing one becomes an empty record.
    QelGameStats::museum = save.museum.value_or(BuildingStats());
    QelGameStats::hospital = save.hospital.value_or(BuildingStats());
    QelGameStats::theatre = save.theatre.value_or(BuildingStats());
    QelGameStats::ship = save.ship.value_or(BuildingStats());
    QelGameStats::clock = save.clock.value_or(BuildingStats());
    QelGameStats::ghostsFound = save.ghostsFound;
    QelGameStats::ghostsFoundLookup = save.ghostsFoundLookup;
    QelGameStats::currentGhost = save.currentGhost;
    QelGameStats::ghostUsage = save.ghostUsage;
    QelGameStats::hauntableUsage = save.hauntableUsage;
    QelGameStats::hasStartedGame = save.hasStarted;
}

void adoptOptions(const QelGameSave& save) {
    Audio::music->setVolume(save.musicVolume);
    Audio::sfx->setVolume(save.sfxVolume);
    Audio::speech->setVolume(save.speechVolume);
    ResizableStage::resizableStage->setFullscreen(save.fullscreen);
}

} // namespace

void QelGameStats::registerClasses() {
    QelGameSave::registerClasses();
}

void QelGameStats::reset() {
    adoptProgress(QelGameSave());
    // Has to follow adoptProgress, which replaces the whole lookup. It matches the default
    // ghostsFound of 1.
    ghostsFoundLookup.set(Ghost::GHOST_BOY, true);
    if (!isCheating)
        return;
    // Keeps each building's special count from the defaults just adopted, so the ship has 6 people
    // with 3 of them special. The atmosphere is set last because the assignment replaces the whole
    // record.
    for (BuildingStats* building : populated()) {
        *building = BuildingStats(CHEAT_PEOPLE, building->special);
        building->setAtmosphere(CHEAT_ATMOSPHERE);
    }
}

void QelGameStats::load() {
    const SharedBytes bytes = SaveManager::loadFromSlot(saveSlotID);
    if (!bytes)
        return;

    // Declared outside the try block so that adoption starts only after decoding has succeeded; a
    // bad record leaves the current progress and options untouched.
    QelGameSave save;
    try {
        save = QelGameSave::decode(*bytes);
    } catch (const Error& error) {
        SaveManager::setSlotAside(saveSlotID, error.what());
        return;
    }
    adoptProgress(save);
    adoptOptions(save);
}

void QelGameStats::save() {
    // Designated initialisers must follow the order in which QelGameSave declares its fields.
    const QelGameSave save{
        .ghostsFound = ghostsFound,
        .currentGhost = currentGhost,
        .ghostUsage = ghostUsage,
        .hauntableUsage = hauntableUsage,
        .hasStarted = hasStartedGame,
        .musicVolume = Audio::music->volume(),
        .sfxVolume = Audio::sfx->volume(),
        .speechVolume = Audio::speech->volume(),
        .fullscreen = ResizableStage::resizableStage->fullscreen(),
        .museum = museum,
        .hospital = hospital,
        .theatre = theatre,
        .ship = ship,
        .clock = clock,
        .ghostsFoundLookup = ghostsFoundLookup,
    };
    SaveManager::saveToSlot(std::make_shared<const Bytes>(save.encode()), saveSlotID);
}

} // namespace qel
