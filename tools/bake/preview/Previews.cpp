/*
 * Draws sheets of pictures from baked clips, to judge them by eye. Each public method makes a
 * player with playerOf(), gives addSeries() a function that poses it by number, and writes the
 * finished sheet to the output. strips() and contactSheet() take objects by their scripts,
 * special() takes one special of a building, and clip() takes any clip with shots written as text.
 * The constructor sets up the shared AssetManager, so it must run before clips or atlases are
 * loaded.
 */
#include "bake/preview/Previews.h"

#include "bake/pictures/AtlasWriter.h"
#include "bake/pictures/DrawingScript.h"
#include "bake/preview/Sheet.h"
#include "framework/assets/AssetManager.h"
#include "framework/assets/sources/FileAssetSource.h"
#include "framework/texture/TextureManager.h"
#include "game/screens/ScreenAtlases.h"
#include "mokto/export/MoktoFormatter.h"
#include "mokto/player/MoktoPlayer.h"
#include "platform/core/Text.h"

#include <algorithm>
#include <limits>
#include <sstream>

namespace qel::bake {
namespace {

constexpr int STRIP_CELLS = 7;
constexpr double STRIP_ZOOM = 1.1;
constexpr double SHEET_ZOOM = 1.5;
constexpr Rect DESIGNED_VIEW{-640, -360, 1280, 720};

// Registers the atlas under its file name, the name by which the player then asks for it.
std::unique_ptr<MoktoPlayer> playerOf(std::shared_ptr<const MoktoClip> clip, const std::string& atlasFile,
                                      const std::string& prefix) {
    TextureManager::addAtlas(atlasFile, atlasFile, {prefix});
    TextureManager::loadAtlas(atlasFile);
    auto player = std::make_unique<MoktoPlayer>(std::move(clip), atlasFile, prefix);
    player->onlyRenderWhenDirty = false;
    player->resetTimelineOnSwitch = false;
    return player;
}

std::unique_ptr<MoktoPlayer> objectPlayer(Workspace& workspace, const LuaValue& object) {
    const std::string kept = keptClip(object["script"].text());
    return playerOf(MoktoFormatter::getFromAmfBytes(workspace.readAsset(kept), kept),
                    atlases::hauntable(object["id"].integer()).file, "h");
}

/// Adds pictures that all show the same area, each after `pose` has been called with its number.
void addSeries(Sheet& sheet, MoktoPlayer& player, int count, int inARow, double mostZoom,
               const std::function<std::string(int)>& pose) {
    // The area is known only after the last pose, so each pose is set and rendered twice: once to
    // measure and once to photograph. `pose` must therefore give the same picture for the same
    // number, however often it is called.
    Rect area;
    for (int number = 0; number < count; ++number) {
        pose(number);
        player.render();
        area = shownBounds(*player.graphic, area);
    }
    // Backdrops reach far beyond any view.
    if (area.width > 1.5 * DESIGNED_VIEW.width)
        area = DESIGNED_VIEW;
    // Shrinks the pictures until `inARow` of them fit the sheet, with 5 pixels to spare for each.
    // The lower bound of 1 avoids dividing by zero when nothing is shown.
    const double zoom = std::min(mostZoom, (Sheet::WIDTH / inARow - 5) / std::max(area.width, 1.0));
    for (int number = 0; number < count; ++number) {
        const std::string caption = pose(number);
        player.render();
        sheet.add(photograph(*player.graphic, area, zoom), caption);
    }
}

/// Spells out the ranges of a shot.
void expand(const std::string& shot, std::vector<std::string>& shots) {
    // "inner=1..9:4,eye=off" becomes three shots, with inner at 1, 5 and 9 and the eye off in
    // each. Without dots the shot is finished, which ends the recursion.
    const std::size_t dots = shot.find("..");
    if (dots == std::string::npos)
        return shots.push_back(shot);
    // The range starts after the last "=" before the dots and ends at the next comma, or at the
    // end of the shot if there is none.
    const std::size_t start = shot.rfind('=', dots) + 1, end = std::min(shot.find(',', dots), shot.size());
    const std::size_t colon = shot.find(':', dots);
    // A colon beyond the end belongs to a later setting and is ignored. A step below 1 is raised
    // to 1, or the loop would not end.
    const int step = colon < end ? std::max(1, std::stoi(shot.substr(colon + 1))) : 1;
    // std::stoi stops at the first character that is no digit, so "9:4,eye=off" reads as 9. Later
    // ranges are expanded by the recursion, so the first range changes slowest.
    for (int frame = std::stoi(shot.substr(start)); frame <= std::stoi(shot.substr(dots + 2)); frame += step)
        expand(concat(shot.substr(0, start), frame, shot.substr(end)), shots);
}

/// Answers the last setting, to caption the picture with.
std::string applyShot(MoktoPlayer& player, const std::string& shot) {
    std::istringstream settings(shot);
    std::string last;
    for (std::string path, value; std::getline(settings, path, '=') && std::getline(settings, value, ',');) {
        // Any value but "off" also shows the part, so a frame number or a label brings back one
        // that an earlier shot had hidden.
        player.setVisible(value != "off", path);
        if (std::isdigit(static_cast<unsigned char>(value[0])))
            player.gotoAndStop(std::stoi(value), path);
        else if (value != "off" && value != "on")
            player.gotoAndStopLabel(value, path, true);
        // Keeps the last part of the path: "man.inner=5" gives "inner=5". Without a dot, rfind()
        // answers npos, and adding 1 wraps to 0, which keeps the whole path.
        last = path.substr(path.rfind('.') + 1) + "=" + value;
    }
    return last;
}

} // namespace

Previews::Previews(Folders folders, std::filesystem::path output)
    : _folders(std::move(folders)), _output(std::move(output)) {
    // Reads the member, as the parameter has been moved from.
    AssetManager::setAssetSource(std::make_unique<FileAssetSource>(_folders.assets.string() + "/", false));
    AssetManager::addAssetTypeSource("amf", "amf/");
    AssetManager::addAssetTypeSource("atf", "atf-dsk-full/");
    AssetManager::addAssetTypeSource("xml", "xml/");
}

void Previews::strips(const std::vector<std::string>& scripts) const {
    Workspace workspace(_folders);
    DrawingScript script(workspace);
    Sheet sheet;
    for (const std::string& path : scripts) {
        const LuaValue object = script.run(path);
        const auto player = objectPlayer(workspace, object);
        const auto addStrip = [&](const std::string& label, const std::string& name,
                                  const std::vector<int>& frames) {
            // The label picks the action on the outer timeline; the pose then moves "inner", which
            // holds its frames.
            player->gotoAndStopLabel(label);
            addSeries(sheet, *player, static_cast<int>(frames.size()), STRIP_CELLS, STRIP_ZOOM,
                      [&](int number) {
                          player->gotoAndStop(frames[number], "inner");
                          return concat(number == 0 ? name + " " : "", frames[number]);
                      });
            sheet.newRow();
        };

        // An object without a move, or with a length of 0, gets no such row. A length of 40 shows
        // frames 1, 11, 21 and 31.
        if (const int length = object["move"]["length"].integerOr(0))
            addStrip("move", object["name"].text() + " moving",
                     {1, 1 + length / 4, 1 + length / 2, 1 + length * 3 / 4});
        int number = 0;
        for (const LuaValue& power : object["powers"].items()) {
            // Rest, the end of the wind-up, and five frames from the strike on.
            const int strike = power["strike"].integer(), rest = power["length"].integer() - strike;
            std::vector<int> frames{1, strike - 2};
            // With the strike at 20 and a length of 60, the row shows 1, 18, 22, 29, 36, 43 and
            // 50. Multiplying before dividing keeps the steps even in whole numbers.
            for (int step = 0; step < STRIP_CELLS - 2; ++step)
                frames.push_back(strike + 2 + (rest - 4) * step / (STRIP_CELLS - 2));
            // Powers are matched to the labels haunt1, haunt2 and so on by their order in the
            // script.
            addStrip(concat("haunt", ++number), power["name"].text(), frames);
        }
    }
    sheet.write(_output);
}

void Previews::special(const std::string& building, const std::string& name) const {
    const std::string kept = keptClip(building + "/specials");
    const auto player = playerOf(MoktoFormatter::getFromAmfBytes(Workspace(_folders).readAsset(kept), kept),
                                 concat("town/buildings/", building, "/", building, "Midd"), "s");
    // The clip holds all specials of the building, so the others are hidden.
    for (const std::string& child : player->getChildrenNames(""))
        player->setVisible(child == name, child);

    Sheet sheet;
    const std::string inner = name + ".inner";
    for (const auto& [label, count] :
         {std::pair("alive", STRIP_CELLS), std::pair("death", 2 * STRIP_CELLS)}) {
        player->gotoAndStopLabel(label, name);
        // Asks for a frame beyond any end, so that the frame the player stops at tells the length.
        player->gotoAndStop(std::numeric_limits<int>::max(), inner);
        const int length = player->getCurrentFrame(inner), steps = count - 1;
        addSeries(sheet, *player, count, STRIP_CELLS, STRIP_ZOOM, [&](int number) {
            // Dividing by one less than the count puts the first picture on frame 1 and the last
            // on the final frame: a length of 50 in 7 pictures shows 1, 9, 17, 25, 33, 41 and 50.
            player->gotoAndStop(1 + (length - 1) * number / steps, inner);
            return concat(player->getCurrentFrame(inner));
        });
        sheet.newRow();
    }
    sheet.write(_output);
}

void Previews::contactSheet(const std::vector<std::string>& scripts) const {
    Workspace workspace(_folders);
    DrawingScript script(workspace);
    Sheet sheet;
    for (const std::string& path : scripts) {
        const LuaValue object = script.run(path);
        const auto player = objectPlayer(workspace, object);
        // A series of one gives each object its own area and a zoom of at most 1. The pose changes
        // nothing, so the clip is shown as it starts.
        addSeries(sheet, *player, 1, 1, 1,
                  [&](int) { return concat(object["id"].integer(), " ", object["name"].text()); });
    }
    sheet.write(_output);
}

void Previews::clip(const std::string& clipID, const std::string& atlasFile, const std::string& prefix,
                    const std::vector<std::string>& shots) const {
    const auto player = playerOf(MoktoFormatter::getFromAmfFile(clipID), atlasFile, prefix);
    Sheet sheet;
    // One player serves all shots, so what a shot sets stays for the next unless that one names
    // the same part. The ranges of one shot share an area; separate shots are measured apart.
    for (const std::string& shot : shots) {
        std::vector<std::string> series;
        expand(shot, series);
        // A picture that is alone may take the whole width of the sheet.
        const int inARow = shots.size() * series.size() > 1 ? 2 : 1;
        addSeries(sheet, *player, static_cast<int>(series.size()), inARow, SHEET_ZOOM,
                  [&](int number) { return applyShot(*player, series[number]); });
    }
    sheet.write(_output);
}

} // namespace qel::bake
