/*
 * Puts a whole building together from its baked clips and atlases and photographs it into a PNG.
 * building() loads the data and three atlases, stacks the layers from back to front in one scene,
 * and puts a still picture of each object between them. On request overlayOf() adds the physics
 * boxes, the graph and the camera's edge on top. The asset sources must be set up before, which
 * the constructor of Previews does.
 */
#include "bake/pictures/BuildingWriter.h"
#include "bake/pictures/Raster.h"
#include "bake/preview/Previews.h"
#include "bake/preview/Sheet.h"
#include "framework/texture/TextureManager.h"
#include "game/screens/TownPlan.h"
#include "game/town/buildings/BuildingData.h"
#include "mokto/player/MoktoPlayer.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"
#include "platform/display/LineDrawing.h"
#include "platform/image/Png.h"

#include <algorithm>

namespace qel::bake {
namespace {

constexpr Colour NIGHT = Colour::rgb(0x262660);
// Stands in for the camera's bounds when the town plan does not list the building.
constexpr Rect TALLEST_VIEW{-640, -540, 1280, 1080};
constexpr double PERSON_HEIGHT = 150;

/// By vert type.
constexpr std::uint32_t VERT_COLOURS[] = {0, 0x40FF40, 0xFFFF40, 0xFF9020, 0x40FFFF, 0xFFFFFF, 0xFF40FF};

// Five points, the last equal to the first, close the box.
void outline(LineDrawing& lines, const Rect& box) {
    lines.moveTo(box.left(), box.top());
    lines.lineTo(box.right(), box.top());
    lines.lineTo(box.right(), box.bottom());
    lines.lineTo(box.left(), box.bottom());
    lines.lineTo(box.left(), box.top());
}

std::shared_ptr<LineDrawing> overlayOf(const BuildingData& data, const Rect& camera) {
    const auto lines = std::make_shared<LineDrawing>();
    // A box is placed relative to its group: in a group at x 100, a box at x -20 is drawn at 80.
    const auto outlineBody = [&](const PhysicsGroup& group, std::uint32_t colour) {
        lines->lineStyle(1.5, colour);
        for (const PhysicsBox& box : group.boxes)
            outline(*lines, {group.x + box.x, group.y + box.y, box.w, box.h});
    };
    outlineBody(data.physicsWalls, 0x6090FF);
    for (const PhysicsGroup& group : data.physicsHauntableList)
        outlineBody(group, 0xFF5050);

    for (const GraphVert* vert : data.vertsList) {
        // The type is the index, so a new type of vert needs a colour of its own in the table.
        lines->lineStyle(4, VERT_COLOURS[vert->type]);
        lines->moveTo(vert->node1->position.x, vert->node1->position.y);
        lines->lineTo(vert->node2->position.x, vert->node2->position.y);
    }
    // Each node stands as tall as an adult.
    for (const GraphNode* node : data.nodesList) {
        // Windows stand out by a thick line.
        lines->lineStyle(node->type == GraphNode::WINDOW ? 8 : 1.5, 0xFFFFFF);
        lines->moveTo(node->position.x, node->position.y);
        lines->lineTo(node->position.x, node->position.y - PERSON_HEIGHT);
    }
    lines->lineStyle(3, 0xFFFFFF);
    outline(*lines, camera);
    return lines;
}

} // namespace

void Previews::building(const std::string& name, std::optional<Rect> area, bool overlay) const {
    const BuildingData data = BuildingData::getFromAmfFile(buildingDataID(name));
    const auto town = townPlan();
    // A building outside the town plan can be shown too: it gets the default view and is treated
    // as having a single layer.
    const auto plan = std::ranges::find(town, name, &BuildingPlan::name);
    const Rect camera = plan == town.end() ? TALLEST_VIEW : plan->camBounds;

    // The three names exist for every building, so the code below need not know how many files
    // there are. With a single layer all three load the file ending in "Fore".
    for (const std::string atlas : {"Back", "Midd", "Fore"}) {
        const bool singleLayer = plan == town.end() || plan->singleLayer;
        TextureManager::addAtlas(atlas,
                                 concat("town/buildings/", name, "/", name, singleLayer ? "Fore" : atlas),
                                 {"r", "s", "ab", "af", "w", "b", "d", "f"});
        TextureManager::loadAtlas(atlas);
    }

    Sprite scene;
    // Keeps the players until the photograph is taken, as the scene shows their graphics.
    std::vector<std::unique_ptr<MoktoPlayer>> players;
    const auto addLayer = [&](const std::shared_ptr<const MoktoClip>& clip, const char* atlas,
                              const char* prefix) {
        // A building may lack any of these clips.
        if (!clip)
            return;
        players.push_back(std::make_unique<MoktoPlayer>(clip, atlas, prefix));
        players.back()->render();
        scene.addChild(players.back()->graphic);
    };
    // The order of these calls is the order of depth: what is added later covers what came before.
    // Objects thus stand in front of the rooms, but behind the foreground and the walls.
    addLayer(data.roomsBG2Data, "Fore", "b");
    addLayer(data.animalsBackData, "Fore", "ab");
    addLayer(data.roomsBGData, "Fore", "b");
    addLayer(data.roomsData, "Back", "r");
    for (const PhysicsGroup& group : data.physicsHauntableList) {
        const HauntableData& kind =
            *std::ranges::find(data.hauntables, group.id, &HauntableData::hauntableID);
        const auto still = std::make_shared<Image>(
            TextureManager::getTextureByName("Midd", concat("u", kind.unhauntedImageID)));
        // Undoes the resolution of the atlas: at 1.5 pixels to a unit, a texture 150 pixels wide
        // is shown 100 units wide.
        still->setScale(1 / RESOLUTION);
        // Brings the picture's centre onto the group's position: with the group at x 200 and a
        // centre of 30, its left edge is at 170.
        still->setPosition(group.x - kind.unhauntedCenter.x, group.y - kind.unhauntedCenter.y);
        scene.addChild(still);
    }
    addLayer(data.animalsFrontData, "Fore", "af");
    addLayer(data.specialsData, "Midd", "s");
    addLayer(data.foregroundData, "Fore", "f");
    addLayer(data.wallsData, "Fore", "w");
    if (overlay)
        scene.addChild(overlayOf(data, camera));

    const Rect shown = area.value_or(camera);
    // The zoom stops at the atlas resolution, where pixels are shown one to one, and drops below
    // it when the area would be wider than a sheet.
    writeWhole(_output,
               encodePng(photograph(scene, shown, std::min(RESOLUTION, Sheet::WIDTH / shown.width), NIGHT)));
}

} // namespace qel::bake
