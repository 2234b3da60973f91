/*
 * Carries a script's description through to atlas and clip files. Clips are compiled first, and
 * their images enter the shared `AtlasBuilder` through one `ImageList` for each prefix; plain
 * textures follow, and the atlas is written once everything is in it.
 */
#include "bake/pictures/AtlasWriter.h"

#include "bake/pictures/ClipCompiler.h"
#include "bake/pictures/GameNeeds.h"
#include "mokto/export/MoktoFormatter.h"
#include "platform/core/Error.h"
#include "platform/image/Png.h"

namespace qel::bake {
namespace {

/// Trimming a plain texture is worth a frame only when it saves this share of the pixels.
constexpr double LEAST_SAVING = 0.5;

void addTexture(AtlasBuilder& atlas, const std::string& name, const Picture& picture, bool trim) {
    const Box whole = picture.box();
    Cutting cutting = picture.trimmed();
    const Box kept = cutting.box;
    // A picture of 100 by 100 is trimmed when 70 by 70 remain (4900 < 5000) but not when 80 by 70
    // do.
    if (trim && kept.width * kept.height < (1 - LEAST_SAVING) * whole.width * whole.height) {
        // The frame is the old outline seen from the trimmed corner: pixels kept from (20, 30) of
        // a picture at (0, 0) give an origin of (-20, -30).
        const Rect frame{0.0 + whole.x - kept.x, 0.0 + whole.y - kept.y, 0.0 + whole.width,
                         0.0 + whole.height};
        atlas.name(name, atlas.store(std::move(cutting)), frame);
    } else {
        atlas.name(name, atlas.store(picture.whole()));
    }
}

} // namespace

std::string keptClip(const std::string& name) {
    return KEPT_CLIPS + name + ".amf";
}

void writeAtlas(JobContext& context, const LuaValue& description) {
    checkTextures(description);
    AtlasBuilder atlas;
    std::map<std::string, ImageList> lists;
    for (const LuaValue& clip : description["clips"].items()) {
        const std::string prefix = clip["prefix"].text();
        // Clips with the same prefix share one list, and so one numbering. The map keeps the
        // reference valid while more lists are added.
        ImageList& images = lists.try_emplace(prefix, atlas, prefix).first->second;
        // Reservations go in before this clip is compiled. The number is what follows the prefix:
        // `ti2` under `ti` gives 2.
        for (const auto& [name, picture] : clip["reserve"].fields())
            images.reserve(std::stoi(name.substr(prefix.size())), picture);

        const MoktoClip compiled = compileClip(clip["timeline"], images);
        checkLabels(compiled, clip);
        const Bytes bytes = MoktoFormatter::getAmfFile(compiled);
        if (clip["file"])
            context.writeAsset("amf/" + clip["file"].text(), bytes);
        else if (clip["keep"])
            context.writeAsset(keptClip(clip["keep"].text()), bytes);
    }
    // This waits until every clip has been compiled, because a later clip may still add to a list.
    for (auto& [prefix, images] : lists)
        images.finish();

    // Only a picture with an `area` may be trimmed; the others keep their full size.
    for (const auto& [name, picture] : description["textures"].fields())
        addTexture(atlas, name, Picture(picture), !picture["area"].isNil());
    for (const auto& [path, picture] : description["files"].fields())
        context.writeAsset(path, encodePng(Picture(picture).whole().padded));

    const std::string file = description["file"].text();
    try {
        atlas.write(context, file);
    } catch (const Error& error) {
        description.fail(error.what());
    }
}

} // namespace qel::bake
