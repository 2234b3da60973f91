/*
 * Starts a whole game on a headless host and runs it frame by frame until a condition holds. What
 * the game asks for in vain arrives through two callbacks and is gathered as text in `gaps`. The
 * waits for a condition rest on `runUntil`, which turns a game that hangs into an `Error`. `ghost`
 * and `building` follow pointers in the game's shared state, so they need a town, which
 * `skipToTown` provides.
 */
#include "support/RealGame.h"

#include "framework/assets/AssetManager.h"
#include "game/QelGameGS.h"
#include "game/data/QelGameStats.h"
#include "game/screens/GameScreen.h"
#include "game/screens/TitleScreen.h"
#include "game/town/buildings/Building.h"
#include "game/town/ghosts/GhostManager.h"
#include "game/town/hud/HUD.h"
#include "mokto/player/MoktoPlayer.h"
#include "mokto/player/MoktoPlayerController.h"
#include "platform/core/Require.h"
#include "support/Folders.h"

namespace qel::test {
namespace {

HeadlessOptions completed(HeadlessOptions options, Build build) {
    options.build = build == Build::Console ? HostOptions::console() : HostOptions::desktop();
    if (options.applicationFolder.empty())
        options.applicationFolder = buildFolder();
    return options;
}

// The text is the key in `gaps`, so the same miss in many frames is kept once. A missing label
// reads like `house.amf: "door" label open`.
std::string describe(const MoktoMiss& miss) {
    const std::string place = concat(miss.clip.source, ": \"", miss.path, "\"");
    if (miss.kind == MoktoMiss::Kind::Label)
        return concat(place, " label ", miss.label);
    return miss.kind == MoktoMiss::Kind::Frame ? concat(place, " frame ", miss.frame) : place;
}

} // namespace

std::ostream& operator<<(std::ostream& out, Build build) {
    return out << (build == Build::Console ? "Console" : "Desktop");
}

RealGame::RealGame(Build which, HeadlessOptions options)
    : build(which), host(completed(std::move(options), which)) {
    // Both callbacks are set before the game is made, so that misses during the start are recorded
    // too.
    MoktoPlayerController::setMissObserver([this](const MoktoMiss& miss) { gaps.insert(describe(miss)); });
    _missingAssets = AssetManager::onMissing().add([this](const std::string& id) {
        // An atlas is found by trying the names of all the parts that it might have.
        if (!id.ends_with(".xml"))
            gaps.insert(id);
    });

    game = build == Build::Console ? std::make_unique<QelGameGS>() : std::make_unique<QelGame>();
    game->start();
    runUntil([this] { return game->screenManager() != nullptr; }, "the start");
    await<TitleScreen>();
}

RealGame::~RealGame() {
    // The observer holds `this` but is not tied to this object, so it has to be cleared before the
    // members go.
    MoktoPlayerController::setMissObserver({});
}

void RealGame::runUntil(const std::function<bool()>& done, std::string_view awaited, double seconds) {
    // `done` is asked before the first frame, so nothing runs if it already holds. The host counts
    // milliseconds: 60 seconds end at `now() + 60000`.
    for (const double deadline = host.now() + 1000 * seconds; !done(); host.runFrames())
        require(host.now() < deadline, "Waited ", seconds, " seconds in vain for ", awaited);
}

void RealGame::runSeconds(double seconds) {
    host.advance(1000 * seconds);
}

bool RealGame::isPlaying() const {
    const GameScreen* play = screen<GameScreen>();
    return play && play->isRunning && !play->isPaused() && !play->isLoadingBuilding() &&
           !play->hud()->irisingOut;
}

int RealGame::overlayPage() const {
    const PausableScreen* current = screen<PausableScreen>();
    // The page is the current frame of the options animation. It is asked for only while paused,
    // since `player` throws if nothing plays the file.
    return current && current->isPaused() ? player("screens/options/options.amf").getCurrentFrame() : 0;
}

MoktoPlayer& RealGame::player(std::string_view file) {
    MoktoPlayer* found = MoktoPlayerController::findPlayer(file);
    require(found != nullptr, "Nothing plays ", file);
    return *found;
}

Ghost& RealGame::ghost() {
    return *GhostManager::instance().currentGhost;
}

Building& RealGame::building() {
    return *ghost().building;
}

void RealGame::skipToTown() {
    // There is only one town at a time, so the old one must be gone first.
    if (screen<GameScreen>()) {
        game->screenManager()->replaceScreen(std::make_unique<TitleScreen>());
        await<TitleScreen>();
    }
    QelGameStats::reset();
    game->screenManager()->replaceScreen(std::make_unique<GameScreen>());
    runUntil([this] { return isPlaying(); }, "the town");
    // The opening iris would undo a closing one.
    runSeconds(1.2);
}

void RealGame::skipTo(int buildingID) {
    // Goes one building at a time: from 2 to 4, the ghost is put on the right edge of 2 and then
    // of 3. The wait accepts any other building, and the loop condition decides whether it is the
    // one wanted.
    while (building().buildingID != buildingID) {
        const Building& from = building();
        ghost().position.x = buildingID < from.buildingID ? from.camBounds.left() : from.camBounds.right();
        ghost().velocity = {};
        runUntil([&] { return &building() != &from && isPlaying(); }, "the next building");
        runSeconds(0.8);
    }
}

} // namespace qel::test
