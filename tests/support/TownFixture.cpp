/*
 * Sets up the town's shared state and drives it frame by frame on a headless host. The constructor
 * fills the static members that the town reads, such as audio tracks, controls, achievements and
 * atlases, and then hooks frame() to the host. enter() makes the building if need be, loads it
 * while the town stands still, and only then sets `simulating`, from which point frame() steps the
 * building and its ghosts. As the statics are shared between tests, each fixture sets them anew.
 */
#include "support/TownFixture.h"

#include "framework/apis/API.h"
#include "framework/apis/local/LocalAchievements.h"
#include "framework/audio/Audio.h"
#include "framework/control/ControlSwitchManager.h"
#include "framework/control/GameInputControlManager.h"
#include "framework/control/KeyboardControlManager.h"
#include "framework/texture/TextureManager.h"
#include "framework/utils/FrameTime.h"
#include "game/QelAchievements.h"
#include "game/QelConfig.h"
#include "game/QelController.h"
#include "game/data/QelGameStats.h"
#include "game/town/ghosts/GhostManager.h"
#include "game/town/hauntables/BuildingHauntables.h"
#include "mokto/player/MoktoPlayerController.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"

namespace qel::test {
namespace {

constexpr int TAIL_PICTURES = 30;

ClipPart ghostFaces() {
    return timeline("", 15, {timeline("head", 11, {timeline("face", 70, {image()})})});
}

ClipPart people() {
    std::vector<std::string> emotions;
    for (const char* emotion :
         {"normal", "talk", "worried", "talkNervous", "scared", "panicked", "freakout"}) {
        // Each emotion has a label for either sex, such as "scaredM" and "scaredF", so seven
        // emotions make fourteen labels.
        emotions.push_back(concat(emotion, "M"));
        emotions.push_back(concat(emotion, "F"));
    }
    const auto limb = [](const char* name) {
        return labelled(name, {"stand", "nervous", "walk", "run", "climb", "talk"},
                        {timeline("stride", 12, {image()})});
    };
    const ClipPart face =
        timeline("inner", 20, {timeline("eyes", 21, {image()}), timeline("nose", 14, {image()})});
    const ClipPart figure =
        timeline("inner", 24,
                 {limb("handBack"), limb("legs"), timeline("body", 40, {image()}),
                  timeline("head", 40, {image()}), labelled("face", emotions, {face}), limb("handFront")});
    return labelled("", {"adult", "child"},
                    {labelled("inner", {"still", "jump", "shocked1", "shocked2", "shocked3"}, {figure})});
}

} // namespace

TownFixture::TownFixture() {
    assets.install();
    BuildingData::registerClasses();
    QelGameStats::registerClasses();
    // The tracks must exist before the first frame, which updates the audio.
    for (auto* track : {&Audio::music, &Audio::speech, &Audio::ambient, &Audio::sfx})
        *track = std::make_unique<AudioTrack>();

    GameInputControlManager::init();
    KeyboardControlManager::init();
    QelController::controller.bindKeys(false);
    QelController::controller.bindPad();
    ControlSwitchManager::controlType = ControlSwitchManager::TYPE_KEYBOARD;

    API::achievements = std::make_unique<LocalAchievements>();
    // The achievements are registered before the stored ones are loaded.
    for (const auto& [name, id] : QelAchievements::ALL)
        API::achievements->addAchievement(name, id);
    API::achievements->loadAchievements();

    assets.writeClip("town/ghost/ghost.amf", ghostFaces());
    addAtlas("peopleghosts", {"g", "p", "t"}, TAIL_PICTURES);
    TextureManager::loadAtlas("peopleghosts");
    Person::atlasName = "peopleghosts";
    // Needs the atlas loaded above. The ground shares the sky's texture, as only its presence
    // matters here.
    Building::sky = std::make_shared<Image>(TextureManager::getTextureByName("peopleghosts", "g0"));
    Building::ground = std::make_shared<Image>(Building::sky->texture());

    QelGameStats::reset();
    GhostManager::instance().reset();
    GhostManager::instance().setAtlasName("peopleghosts");

    // Hooked up last, when what frame() uses is in place. The one step then runs with `simulating`
    // still false, so it advances the clock, audio and controls but no building.
    _frame = host.frame.add([this] { frame(); });
    step();
}

TownFixture::~TownFixture() {
    // A test that never entered or made a building has nothing to destroy.
    if (building)
        building->destroy();
}

std::shared_ptr<Building> TownFixture::makeBuilding(BuildingStats& record, int id, const std::string& name) {
    constexpr int SIDE = SmallHouse::OBJECT_SIDE;
    addAtlas(name + "Back", {"r"});
    addAtlas(name + "Midd", {"s"}, 2, {{"u0", SIDE * 3 / 2, SIDE * 3 / 2}});
    addAtlas(name + "Fore", {"ab", "af", "w", "b", "d", "f"});
    // Reads the house as it is now, so a test that adds a kind of object must do so before the
    // building is made.
    for (const HauntableData& kind : house.data->hauntables)
        addAtlas(concat("hauntable", kind.hauntableID), {"h"});
    Person::moktoClip = makeClip(people());

    auto made = std::make_shared<Building>(id, name, record);
    made->camBounds = SmallHouse::CAM_BOUNDS;
    made->specialsList = {Ghost::GHOST_PHARAOH};
    made->manVoices = made->womVoices = made->boyVoices = made->girVoices = {"Plain"};
    return made;
}

void TownFixture::enter(int people) {
    if (!building)
        building = makeBuilding(stats);
    building->stats = BuildingStats(people + 1, 1);
    building->init(house.data);

    ghost().position = {0, -200};
    ghost().velocity = {};
    building->addGhost(ghost());
    bool loaded = false;
    // Loading finishes during host frames, so they are run until the callback comes. `simulating`
    // is still false, which keeps the people and the ghost from moving meanwhile. The callback
    // writes to a local variable, so this function must not return normally before it has been
    // called.
    building->loadBuilding([&] { loaded = true; });
    if (!host.runUntil([&] { return loaded; }))
        throw Error("The building did not load");
    simulating = true;
}

Ghost& TownFixture::ghost() {
    return *GhostManager::instance().currentGhost;
}

Hauntable& TownFixture::object(int hauntableID) const {
    for (const auto& hauntable : building->hauntables->hauntableList) {
        // The first match is enough, because the house has one object of each kind.
        if (hauntable->data.hauntableID == hauntableID)
            return *hauntable;
    }
    throw Error(concat("No object of kind ", hauntableID));
}

Person& TownFixture::place(Person& person, GraphVert* vert, double dist) {
    person.clearTarget();
    person.firstAct = true;
    person.speed = 0;
    person.currentGraphPos = {vert, dist};
    // Derived from the place on the edge, so that the drawn position and the graph position agree.
    person.position = person.currentGraphPos.getVector2D();
    return person;
}

std::vector<RecordingOutput::Record> TownFixture::played(std::string_view text) {
    auto records = host.recordedAudio().records();
    // Works on a copy, so the recording stays whole and a later call can look for another text. An
    // empty text keeps every record.
    std::erase_if(records,
                  [text](const auto& record) { return record.name.find(text) == std::string::npos; });
    return records;
}

void TownFixture::addAtlas(const std::string& name, const std::vector<std::string>& prefixes,
                           int picturesEach, std::vector<AssetTree::Picture> pictures) {
    // Adds to the pictures handed in: the "Midd" atlas starts with its one picture of 90 by 90 and
    // gains two for the prefix "s".
    for (const std::string& prefix : prefixes)
        std::ranges::copy(AssetTree::numbered(prefix, picturesEach), std::back_inserter(pictures));
    assets.writeAtlas(name, pictures);
    TextureManager::addAtlas(name, name, prefixes);
}

// The clock goes first, since the audio and the controls' reset use its time difference. The reset
// goes last, so that the town and `eachFrame` still see this frame's presses. `simulating` may be
// true only while there is a building, which is used here unchecked.
void TownFixture::frame() {
    FrameTime::update();
    Audio::update(FrameTime::timeDiffNum());
    MoktoPlayerController::timeStep();
    if (simulating) {
        building->update();
        for (Ghost* inside : building->ghostList) {
            // The building is updated once a frame, but a ghost once for each simulation step in
            // it.
            for (int i = 0; i < QelConfig::stepsPerFrame(); ++i)
                inside->update(1);
        }
        // Cleared after the whole list, so the flag holds for the ghosts that come later in the
        // same frame.
        GhostManager::instance().isSwitchingGhost = false;
    }
    if (eachFrame)
        eachFrame();
    ControlSwitchManager::update();
    QelController::controller.reset(FrameTime::timeDiffNum(), FrameTime::timeNum());
}

} // namespace qel::test
