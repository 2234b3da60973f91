#pragma once

#include "framework/resize/ResizableStage.h"
#include "game/data/BuildingStats.h"
#include "game/town/buildings/Building.h"
#include "game/town/ghosts/Ghost.h"
#include "game/town/hauntables/Hauntable.h"
#include "game/town/people/BuildingPeople.h"
#include "platform/host/headless/HeadlessHost.h"
#include "platform/sound/RecordingOutput.h"
#include "support/AssetTree.h"
#include "support/SmallHouse.h"

#include <gtest/gtest.h>

namespace qel::test {

/// The town without a screen: the headless host, assets, audio, keys, achievements and the ghosts, with a
/// frame loop like the play screen's. A test may change `house` first, and then calls `enter`.
class TownFixture : public testing::Test {
protected:
    TownFixture();
    ~TownFixture() override;

    /// A building configured for `house`, with the pharaoh as its special, but not yet initialised. Its
    /// atlases are registered.
    std::shared_ptr<Building> makeBuilding(BuildingStats& record, int id = Building::BUILDING_MUSEUM,
                                           const std::string& name = "house");

    /// Initialises `building`, making it if the test has not, and loads it with that many people and the
    /// player's ghost, at rest at (0, -200), inside. Nothing has stepped yet.
    void enter(int people = 0);

    /// Whole frames; each steps the entered building and its ghosts.
    void step(int frames = 1) { host.runFrames(frames); }

    static Ghost& ghost();
    Person& person(int index = 0) const { return *building->people->personList.at(index); }
    Hauntable& object(int hauntableID) const;

    /// Stands a person still and without a target on an edge.
    static Person& place(Person& person, GraphVert* vert, double dist);

    /// The sounds played so far whose asset id contains `text`.
    std::vector<RecordingOutput::Record> played(std::string_view text);

    AssetTree assets;
    HeadlessHost host;
    ResizableStage stage{1280, 720, 1280, 1080};
    SmallHouse house;
    BuildingStats stats;
    std::shared_ptr<Building> building;

    /// Called in each frame after the town has stepped, while that frame's presses still count.
    std::function<void()> eachFrame;

    /// While false the building and its ghosts stand still.
    bool simulating = false;

private:
    void addAtlas(const std::string& name, const std::vector<std::string>& prefixes, int picturesEach = 2,
                  std::vector<AssetTree::Picture> pictures = {});
    void frame();

    Connection _frame;
};

} // namespace qel::test
