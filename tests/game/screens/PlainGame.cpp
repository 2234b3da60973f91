/*
 * Builds a complete but tiny set of assets on disk, then starts the game on it and waits for the
 * title. Atlases, clips and buildings are all written before the start, because that is when the
 * game installs them. The buildings come from one small house that is changed between writes, so
 * the order of those writes matters.
 */
#include "PlainGame.h"

#include "game/data/QelGameStats.h"
#include "game/screens/GameScreen.h"
#include "game/screens/TitleScreen.h"
#include "game/screens/TownPlan.h"
#include "game/screens/TutorialSteps.h"
#include "game/town/ghosts/GhostManager.h"
#include "platform/core/Text.h"
#include "platform/storage/Files.h"
#include "support/SmallHouse.h"

namespace qel::test {

namespace {

using Pictures = std::vector<AssetTree::Picture>;

/// The numbered lists of the atlas, and any pictures that a screen asks for by name.
void writeAtlas(const AssetTree& assets, const AtlasEntry& atlas, Pictures pictures = {}) {
    constexpr int PICTURES_PER_LIST = 30;
    for (const std::string& prefix : atlas.prefixes)
        std::ranges::copy(AssetTree::numbered(prefix, PICTURES_PER_LIST), std::back_inserter(pictures));
    assets.writeAtlas(atlas.file, pictures);
}

void writeAtlases(const AssetTree& assets) {
    // One shared list goes into every screen's atlas, whether or not that screen uses all the
    // names.
    Pictures named = AssetTree::numbered("flickerBar", 7);
    std::ranges::copy(AssetTree::numbered("face", 5), std::back_inserter(named));
    for (const char* name : {"box", "corner", "sky", "ground", "flicker", "museum", "hospital", "theatre",
                             "ship", "blackbar", "wipe", "painting"})
        named.push_back({name});

    for (const AtlasEntry& atlas : atlases::town())
        writeAtlas(assets, atlas);
    for (const AtlasEntry& atlas :
         {atlases::TITLE, atlases::CREDITS, atlases::TUTORIAL, atlases::ENDING, atlases::PAINTING,
          atlases::FINAL, atlases::HUD, atlases::SKY_GROUND_SIGNS})
        writeAtlas(assets, atlas, named);
    writeAtlas(assets, {"options", "screens/options/options", {"opt"}});

    // A building of one layer has the pictures of its objects there too.
    for (const char* name : {"clock", "tutorial"}) {
        // For the clock this gives `town/buildings/clock/clockFore`.
        const std::string file = concat("town/buildings/", name, "/", name, "Fore");
        writeAtlas(assets, {"", file, atlases::TUTORIAL_BUILDING.prefixes}, AssetTree::numbered("u", 30));
    }
}

void writeClips(const AssetTree& assets) {
    for (const char* id :
         {"screens/title/title", "screens/credits/credits", "screens/tutorial/tutorial",
          "screens/ending/ending", "screens/final/final", "screens/options/options", "town/ghost/ghost",
          "town/people/people", "town/signs/signs", "town/vignette/vignette"})
        assets.writeClip(concat(id, ".amf"), timeline("", 564, {image()}));
    // Unlike the others, this clip needs a named child, `bottom`, with a named image inside it.
    assets.writeClip("town/hud/hud.amf", timeline("", 1, {timeline("bottom", 1, {image("bar")})}));
}

void writeBuildings(const AssetTree& assets) {
    const auto write = [&](const std::string& name, const BuildingData& data) {
        assets.write(concat("town/buildings/", name, "/buildingData.amf"), asText(data.getAmfFile()));
    };

    // The first object becomes the tutorial's, in every building.
    SmallHouse house;
    // The kind and its placement must carry the same id, or the placed object would not match its
    // kind.
    house.kind(SmallHouse::STATUE).hauntableID = TUTORIAL_HAUNTABLE;
    house.data->physicsHauntableList.front().id = TUTORIAL_HAUNTABLE;
    // Buildings of several layers are written first, while the house still has its special and
    // door layers and all its objects.
    for (const BuildingPlan& plan : townPlan()) {
        if (!plan.singleLayer)
            write(plan.name, *house.data);
    }

    house.data->specialsData = house.data->doorsData = nullptr;
    // Cut to the first kind and the first placement, which are the pair given the tutorial's id
    // above.
    house.data->hauntables.resize(1);
    house.data->physicsHauntableList.resize(1);
    write("clock", *house.data);
    // Moved only after the clock is written, so the object stands at 0 in the tutorial and keeps
    // its own place in the clock.
    house.data->physicsHauntableList.front().x = 0;
    write("tutorial", *house.data);
}

} // namespace

PlainGame::PlainGame() {
    writeAtlases(assets);
    writeClips(assets);
    writeBuildings(assets);
    // An empty file in the application folder, there before the start, which turns on the cheat
    // key.
    files::write(assets.path() / "cheats.txt", {});

    game.start();
    // `await` looks at the current screen through the screen manager, which is still null just
    // after the start.
    host.runUntil([this] { return game.screenManager() != nullptr; });
    await<TitleScreen>();
}

GameScreen& PlainGame::skipToTown() {
    // Reset before the town is made, so that it begins as a new game and not with numbers left by
    // an earlier test.
    QelGameStats::reset();
    game.screenManager()->replaceScreen(std::make_unique<GameScreen>());
    return await<GameScreen>();
}

Ghost& PlainGame::ghost() {
    // Looked up on each call, since a new game may bring another ghost. There must be a current
    // one, so call it only once a screen with a ghost is running.
    return *GhostManager::instance().currentGhost;
}

} // namespace qel::test
