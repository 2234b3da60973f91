/*
 * Keeps the atlases in one process-wide map from name to TextureData, and passes loading, lookups
 * and unloading on to the entry found. The batch calls pack their arguments into a shared object,
 * which drives the work from there. Nothing here takes a lock, so the map must be used from one
 * thread at a time.
 */
#include "framework/texture/TextureManager.h"

#include "framework/texture/TextureAddBatch.h"
#include "framework/texture/TextureData.h"
#include "framework/texture/TextureLoadBatch.h"

namespace qel {
namespace {

struct Registered {
    TextureManager::Registration registration = 0;
    std::unique_ptr<TextureData> atlas;
};

struct Registry {
    // std::less<> lets find take a string_view without building a string first.
    std::map<std::string, Registered, std::less<>> atlasDataLookup;
    // Counted up before each use, so the first atlas gets 1 and 0 stays free to mean none.
    TextureManager::Registration lastRegistration = 0;
};

/// Never destroyed, because other statics let go of their atlases as the program ends.
Registry& registry() {
    static Registry& instance = *new Registry;
    return instance;
}

// The pointer is good until the name is added again or destroyed, as either deletes the
// TextureData.
TextureData* findAtlas(std::string_view name) {
    const auto found = registry().atlasDataLookup.find(name);
    return found == registry().atlasDataLookup.end() ? nullptr : found->second.atlas.get();
}

} // namespace

TextureManager::Registration TextureManager::addAtlas(const std::string& name, const std::string& filename,
                                                      Prefixes prefixes, double scale) {
    // The atlas is built before the number is drawn and the map touched, so a constructor that
    // throws leaves an older atlas of that name in place.
    auto atlas = std::make_unique<TextureData>(name, filename, std::move(prefixes), scale);
    const Registration registration = ++registry().lastRegistration;
    registry().atlasDataLookup[name] = {registration, std::move(atlas)};
    return registration;
}

void TextureManager::addAtlasBatch(std::vector<std::string> names, std::vector<std::string> filenames,
                                   std::vector<Prefixes> prefixes, std::vector<double> scales,
                                   Callback onAddCallback, int timeAllowed) {
    TextureAddBatch::runSlice(std::make_shared<TextureAddBatch>(
        TextureAddBatch{std::move(names), std::move(filenames), std::move(prefixes), std::move(scales),
                        std::move(onAddCallback), timeAllowed}));
}

void TextureManager::loadAtlas(std::string_view name, Callback onLoadCallback, int textureType,
                               bool asyncATF) {
    // TEXTURE_TYPE_DEFAULT is replaced by defaultTextureType as it stands at this call, so each
    // load of a batch looks it up afresh.
    if (TextureData* atlas = findAtlas(name))
        atlas->load(std::move(onLoadCallback),
                    textureType == TEXTURE_TYPE_DEFAULT ? defaultTextureType : textureType, asyncATF);
}

void TextureManager::loadAtlasBatch(std::vector<std::string> names, Callback onLoadCallback, int textureType,
                                    bool asyncATF) {
    TextureLoadBatch::loadNext(std::make_shared<TextureLoadBatch>(
        TextureLoadBatch{std::move(names), std::move(onLoadCallback), textureType, asyncATF}));
}

std::shared_ptr<Texture> TextureManager::getTextureByName(std::string_view atlasName,
                                                          std::string_view textureName) {
    const TextureData* atlas = findAtlas(atlasName);
    return atlas ? atlas->getTextureByName(textureName) : nullptr;
}

std::shared_ptr<const TextureList> TextureManager::getTextureList(std::string_view atlasName,
                                                                  std::string_view prefix) {
    const TextureData* atlas = findAtlas(atlasName);
    return atlas ? atlas->getTextureList(prefix) : nullptr;
}

void TextureManager::unloadAtlas(std::string_view name) {
    if (TextureData* atlas = findAtlas(name))
        atlas->unload();
}

void TextureManager::destroyAtlas(std::string_view name) {
    // Unloading comes first because it finds the atlas by its map entry. An unknown name passes
    // through both steps without effect.
    unloadAtlas(name);
    registry().atlasDataLookup.erase(std::string(name));
}

TextureManager::Registration TextureManager::registration(std::string_view name) {
    const auto found = registry().atlasDataLookup.find(name);
    return found == registry().atlasDataLookup.end() ? 0 : found->second.registration;
}

void TextureManager::destroyAtlas(std::string_view name, Registration registration) {
    // For example, one screen adds an atlas and gets 4, and the next adds the same name and gets
    // 5. When the first calls with 4, the name's number is 5, so the atlas stays.
    if (TextureManager::registration(name) == registration)
        destroyAtlas(name);
}

} // namespace qel
