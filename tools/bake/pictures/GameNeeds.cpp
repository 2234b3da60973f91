/*
 * Checks while baking that atlases and clips contain the names listed in two fixed tables. Both
 * checks take the rows whose file matches the description and fail on the first name that is
 * missing; a file without a row passes. `checkLabels` goes through `hasLabel`, which uses
 * `findInstance` to reach the timeline that an instance plays.
 */
#include "bake/pictures/GameNeeds.h"

#include "game/screens/ScreenAtlases.h"
#include "platform/core/Text.h"

#include <sstream>

namespace qel::bake {
namespace {

/// Lists of names have blanks between them.
const struct {
    const AtlasEntry& atlas;
    const char* names;
} TEXTURES[] = {
    {atlases::TITLE, "box corner"},
    {atlases::CREDITS,
     "box corner flicker flickerBar1 flickerBar2 flickerBar3 flickerBar4 flickerBar5 flickerBar6"},
    {atlases::ENDING, "box corner museum hospital theatre ship blackbar wipe"},
    {atlases::PAINTING, "painting face1 face2 face3 face4"},
    {atlases::FINAL, "box corner"},
    {atlases::HUD, "box corner"},
    {atlases::SKY_GROUND_SIGNS, "sky ground"},
};

constexpr const char* PEOPLE = "town/people/people.amf";

// Rows for one clip add up, and several may share a path, as the two for the face do. An empty
// path stands for the root of the clip.
const struct {
    const char* clip;
    const char* path;
    const char* names;
} LABELS[] = {
    {PEOPLE, "", "adult child"},
    {PEOPLE, "inner", "still jump shocked1 shocked2 shocked3"},
    {PEOPLE, "inner.inner.face", "normalM talkM worriedM talkNervousM scaredM panickedM freakoutM"},
    {PEOPLE, "inner.inner.face", "normalF talkF worriedF talkNervousF scaredF panickedF freakoutF"},
    {PEOPLE, "inner.inner.legs", "stand nervous walk run climb"},
    {PEOPLE, "inner.inner.handFront", "stand nervous walk run climb talk"},
    {PEOPLE, "inner.inner.handBack", "stand nervous walk run climb talk"},
    {"town/hud/hud.amf", "bottom.power3.nameText", "MOVE"},
};

} // namespace

// The first match in library order wins. The pointer leads into the clip, so it holds only while
// the clip lives unchanged.
const MoktoLayer* findInstance(const MoktoClip& clip, std::string_view path) {
    if (path.empty())
        return &clip.root;
    for (const MoktoTimeline& timeline : clip.timelineLibrary) {
        for (const MoktoFrame& frame : timeline.frames) {
            for (const MoktoLayer& layer : frame.layers) {
                // `pathID` is used as an index only after the layer is known to be referencable.
                if (layer.referencable && clip.pathLibrary[layer.pathID] == path)
                    return &layer;
            }
        }
    }
    return nullptr;
}

bool hasLabel(const MoktoClip& clip, std::string_view path, std::string_view label) {
    const MoktoLayer* layer = findInstance(clip, path);
    // The type is tested first because `libraryID` is looked up among the timelines. Frame 0 means
    // that the label was not found.
    return layer && layer->type == MoktoLayer::TIMELINE &&
           clip.timelineLibrary[layer->libraryID].frameOf(label) != 0;
}

void checkTextures(const LuaValue& atlas) {
    for (const auto& need : TEXTURES) {
        // A row for another atlas yields an empty list, so its loop ends at once. For a matching
        // row, "box corner" gives two lookups.
        std::istringstream names(need.atlas.file == atlas["file"].text() ? need.names : "");
        for (std::string name; names >> name;) {
            if (!atlas["textures"][name.c_str()])
                atlas.fail(concat("the game needs the texture \"", name, "\""));
        }
    }
}

void checkLabels(const MoktoClip& clip, const LuaValue& description) {
    for (const auto& need : LABELS) {
        // A description without a file matches no row, since no row has an empty clip name.
        std::istringstream names(need.clip == description["file"].textOr("") ? need.names : "");
        for (std::string name; names >> name;) {
            if (!hasLabel(clip, need.path, name))
                description["timeline"].fail(
                    concat("the game needs the label \"", name, "\" on \"", need.path, "\""));
        }
    }
}

} // namespace qel::bake
