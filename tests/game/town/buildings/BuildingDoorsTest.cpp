#include "game/town/buildings/BuildingDoors.h"

#include "support/ClipBuilder.h"
#include "support/TownFixture.h"

#include <vector>

namespace qel::test {
namespace {

/// Only the doors are stepped, so people stay where they are put. Each frame of the door shows a picture of
/// its own, as far down as the frame's number, so the picture tells the frame that the door was drawn at.
///
/// The doors draw at the start of their step, before it opens or closes anything, and a player draws
/// only after a step in which something changed: a door that turns to frame f is first drawn at f + 1.
class BuildingDoorsTest : public TownFixture {
protected:
    BuildingDoorsTest() {
        ClipPart door = timeline(SmallHouse::DOOR_NAME, 30).at(-50, 0);
        for (int frame = 1; frame <= door.frames; ++frame)
            door.children.push_back(image().at(0, frame).during(frame, frame));
        house.data->doorsData = makeClip(timeline("", 1, {door}));
        enter(2);
        simulating = false;
        building->doors->doorSoundLookup[SmallHouse::DOOR_NAME] = "Hatch";
        eachFrame = [this] { building->doors->update(); };
        clearDoorway();
        step(100);
        host.recordedAudio().clearRecords();
    }

    void clearDoorway() {
        place(person(0), house.hall, 0);
        place(person(1), house.hall, 0);
    }

    /// The frame of the door's last drawing, or 0 when it was hidden.
    int drawnFrame() const {
        for (const auto& picture : building->doors->layer->children()) {
            if (picture->visible())
                return static_cast<int>(picture->y());
        }
        return 0;
    }

    /// The frames that the door is drawn at, from now on for that many steps or until it is hidden.
    std::vector<int> drawnFrames(int steps, bool untilShut = false) {
        std::vector<int> frames{drawnFrame()};
        for (int i = 0; i < steps && !(untilShut && drawnFrame() == 0); ++i) {
            step();
            if (drawnFrame() != frames.back())
                frames.push_back(drawnFrame());
        }
        if (untilShut && frames.back() == 0)
            frames.pop_back();
        return frames;
    }
    std::vector<int> drawnUntilShut() { return drawnFrames(1000, true); }

    /// `first`, then the frames from `from` to `to`.
    static std::vector<int> frames(int first, int from, int to = 29) {
        std::vector<int> list{first};
        for (int frame = from; frame <= to; ++frame)
            list.push_back(frame);
        return list;
    }
};

TEST_F(BuildingDoorsTest, StaysOpenWhileAnyoneStandsInItAndSoundsFromWhereItIs) {
    EXPECT_EQ(drawnFrame(), 0);
    ghost().position = {50, 0};
    place(person(0), house.door, 10);
    place(person(1), house.door, 20);
    EXPECT_EQ(drawnFrames(200), frames(0, 2, 15)) << "opened at frame 1 and stopped at 15";
    ASSERT_EQ(played("sfx/doors/").size(), 1u);
    const auto sound = played("sfx/doors/HatchOpen").at(0).options;
    EXPECT_DOUBLE_EQ(sound.volume, 0.5);
    EXPECT_DOUBLE_EQ(sound.pan, -0.2);

    ghost().position = {-50, 0};
    clearDoorway();
    step();
    EXPECT_EQ(played("sfx/doors/HatchClose").at(0).options.volume, 1);
    // Fifteen frames of the door's timeline at 30 a second, which the game's frames follow.
    const double closing = host.now();
    EXPECT_EQ(drawnUntilShut(), frames(15, 16));
    EXPECT_NEAR(host.now() - closing, 500, 1000.0 / 60);
}

TEST_F(BuildingDoorsTest, TurnsBackFromTheMatchingFrame) {
    place(person(), house.door, 10);
    step(10);
    clearDoorway();
    step();
    const int opened = drawnFrame();
    ASSERT_GT(opened, 1);
    ASSERT_LT(opened, 15);
    EXPECT_EQ(drawnUntilShut(), frames(opened, 31 - opened)) << "closed from " << 30 - opened;

    for (const int framesClosing : {1, 10}) {
        place(person(), house.door, 10);
        step(50);
        clearDoorway();
        step(framesClosing);
        place(person(), house.door, 10);
        step();
        const int closing = drawnFrame();
        ASSERT_GE(closing, 15);
        const std::vector<int> reopened = closing == 15 ? std::vector{15} : frames(closing, 31 - closing, 15);
        EXPECT_EQ(drawnFrames(60), reopened) << "opened again after " << framesClosing;
        clearDoorway();
        step();
        EXPECT_EQ(drawnUntilShut(), frames(15, 16));
    }
}

} // namespace
} // namespace qel::test
