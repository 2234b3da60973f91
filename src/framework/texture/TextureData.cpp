/*
 * Reads an atlas's descriptions at construction, attaches its pixels on `load`, and then answers
 * lookups by name or by prefix and number. `load` works at once or in the background; both ways
 * put a page on each part with `attach` and end in `buildLookups`, which sets `_hasLoaded`.
 * `unload` drops pages and lookups but keeps the descriptions in `_parts`. A non-empty
 * `_onLoadCallback` stands for a background load in progress.
 */
#include "framework/texture/TextureData.h"

#include "framework/assets/AssetManager.h"
#include "framework/texture/TextureFile.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/host/Host.h"
#include "platform/render/Renderer.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace qel {
namespace {

constexpr int MAX_PARTS = 4;

/// The list of a longer prefix stays in the order of the descriptions.
constexpr std::size_t MAX_SORTED_PREFIX = 4;

bool startsWithDigit(std::string_view text) {
    return !text.empty() && text[0] >= '0' && text[0] <= '9';
}

/// Whether a name that goes on with `rest` after a prefix belongs in that prefix's list.
bool isListed(std::string_view rest) {
    // With the prefix "btn", the names "btn", "btn2" and "btn 2" are listed, "btnClose" is not.
    return rest.empty() || startsWithDigit(rest) || std::isspace(static_cast<unsigned char>(rest[0]));
}

/// A rest that only starts like a number counts as 0; one that does not even that goes last.
double placeInList(std::string_view rest) {
    if (!startsWithDigit(rest))
        return std::numeric_limits<double>::infinity();
    double number = 0;
    const char* end = rest.data() + rest.size();
    // "12" gives 12, "3.7" gives 3, and "2b" gives 0 because the parse stops before the end.
    return std::from_chars(rest.data(), end, number).ptr == end ? std::trunc(number) : 0;
}

} // namespace

TextureData::TextureData(std::string name, std::string filename, Prefixes prefixes, double scale)
    : name(std::move(name)), filename(std::move(filename)), prefixes(std::move(prefixes)), scale(scale) {
    // The member is read through `this->`, since the parameter of the same name has been moved
    // from.
    _hasFirstPart = readPart(this->filename);
    if (_hasFirstPart)
        return;
    // For "ui" without a "ui.xml" this tries "ui1.xml" to "ui4.xml". A gap after the first is
    // passed over; without the first, `load` throws.
    _hasFirstPart = readPart(concat(this->filename, 1));
    for (int number = 2; number <= MAX_PARTS; ++number)
        readPart(concat(this->filename, number));
}

bool TextureData::readPart(const std::string& file) {
    const std::string id = file + ".xml";
    const SharedBytes xml = AssetManager::hasAsset(id) ? AssetManager::getByteArray(id) : nullptr;
    if (!xml)
        return false;
    try {
        _parts.push_back({file, TextureAtlas(TextureAtlas::parseDescription(asText(*xml)), scale)});
    } catch (const Error& error) {
        throw error.inFile(id);
    }
    return true;
}

void TextureData::load(Callback onLoadCallback, int textureType, bool asyncATF) {
    // A background load is still pending: the call ends here, and its callback is not kept.
    if (_onLoadCallback)
        return;
    if (!_hasLoaded) {
        const bool isPng = textureType == TextureManager::TEXTURE_TYPE_PNG;
        if (!isPng && textureType != TextureManager::TEXTURE_TYPE_ATF)
            return;
        if (isPng && !onLoadCallback)
            throw Error("Missing loading handler for PNG");
        if (!_hasFirstPart)
            throw Error("The atlas description is missing")
                .inFile(filename + (_parts.empty() ? ".xml" : "1.xml"));
        if (onLoadCallback && (isPng || asyncATF)) {
            loadInBackground(std::move(onLoadCallback), textureType);
            return;
        }
        // Only ATF gets here: a PNG without a callback has thrown, and one with a callback went to
        // the background.
        loadNow();
    }
    if (onLoadCallback)
        onLoadCallback();
}

void TextureData::loadNow() {
    for (Part& part : _parts) {
        TextureFile file(part.file, TextureManager::TEXTURE_TYPE_ATF, part.atlas.rowsUsed(pageScale()));
        file.decode();
        attach(part, file);
    }
    buildLookups();
}

void TextureData::loadInBackground(Callback onLoadCallback, int textureType) {
    // All files are read before any work starts, so that a missing one leaves no load half begun.
    std::vector<std::shared_ptr<TextureFile>> files;
    for (const Part& part : _parts)
        files.push_back(
            std::make_shared<TextureFile>(part.file, textureType, part.atlas.rowsUsed(pageScale())));

    // Callback and count are set before the first job is handed over, so that each completion
    // finds them ready.
    _onLoadCallback = std::move(onLoadCallback);
    _leftToLoad = files.size();
    for (std::size_t i = 0; i < files.size(); ++i) {
        const auto decode = [file = files[i]] { file->decode(); };
        Host::current().runInBackground(decode, _backgroundLoad.guard([this, i, file = files[i]] {
            // The index ties the file to its part, so the jobs may finish in any order; the last
            // one builds the lookups.
            attach(_parts[i], *file);
            if (--_leftToLoad > 0)
                return;
            buildLookups();
            // Emptied before the call, so that a `load` made from inside the callback finds the
            // atlas loaded, not pending.
            std::exchange(_onLoadCallback, {})();
        }));
    }
}

void TextureData::attach(Part& part, TextureFile& file) {
    try {
        // In this order: the textures find out whether they are opaque while the pixels are still in memory.
        part.atlas.attach(file.takePage(), pageScale());
        if (Renderer* renderer = Host::exists() ? Host::current().renderer() : nullptr)
            renderer->prepare(*part.atlas.page());
    } catch (const Error& error) {
        // One bad part gives up the whole atlas: pages attached so far are released and the
        // results of other jobs are dropped.
        unload();
        throw error.inFile(file.id());
    }
}

void TextureData::buildLookups() {
    // Must be filled before the prefix lists, which look their names up here. If two parts share a
    // name, the later part wins.
    for (const Part& part : _parts)
        for (std::size_t i = 0; i < part.atlas.entries().size(); ++i)
            _textureNameLookup[part.atlas.entries()[i].name] = part.atlas.textures()[i];
    for (const std::string& prefix : prefixes)
        _texturePrefixLookup[prefix] = std::make_shared<const TextureList>(numberedTextures(prefix));
    _hasLoaded = true;
}

TextureList TextureData::numberedTextures(std::string_view prefix) const {
    std::vector<std::string_view> names;
    for (const Part& part : _parts)
        for (const TextureAtlas::Entry& entry : part.atlas.entries())
            if (entry.name.starts_with(prefix) &&
                isListed(std::string_view(entry.name).substr(prefix.size())))
                names.push_back(entry.name);
    // For "btn" the names "btn10", "btn", "btn2" become "btn2", "btn10", "btn". The sort is
    // stable, so names of equal place keep their order.
    if (!prefix.empty() && prefix.size() <= MAX_SORTED_PREFIX)
        std::ranges::stable_sort(names, {},
                                 [&](std::string_view n) { return placeInList(n.substr(prefix.size())); });

    TextureList textures;
    for (const std::string_view textureName : names)
        textures.push_back(_textureNameLookup.find(textureName)->second);
    return textures;
}

void TextureData::unload() {
    for (Part& part : _parts) {
        // The page has to be released first, while the atlas still leads to it. A part that was
        // never attached has none.
        if (part.atlas.page())
            part.atlas.page()->release();
        part.atlas.detach();
    }
    _backgroundLoad.end();
    _onLoadCallback = {};
    _textureNameLookup.clear();
    _texturePrefixLookup.clear();
    _hasLoaded = false;
}

void TextureData::requireLoaded() const {
    if (!_hasLoaded)
        throw Error(concat("The atlas \"", name, "\" is not loaded"));
}

std::shared_ptr<Texture> TextureData::getTextureByName(std::string_view textureName) const {
    requireLoaded();
    const auto found = _textureNameLookup.find(textureName);
    if (found == _textureNameLookup.end())
        throw Error(concat("There is no texture \"", textureName, "\" in the atlas")).inFile(filename);
    return found->second;
}

// A prefix that was not given to the constructor yields null, not an error; `getTextureByPrefixID`
// relies on that.
std::shared_ptr<const TextureList> TextureData::getTextureList(std::string_view prefix) const {
    requireLoaded();
    const auto found = _texturePrefixLookup.find(prefix);
    return found == _texturePrefixLookup.end() ? nullptr : found->second;
}

std::shared_ptr<Texture> TextureData::getTextureByPrefixID(std::string_view prefix, int id) const {
    const auto list = getTextureList(prefix);
    // `id` is a position in the list, not the number in the name: with "btn1" and "btn2" listed, 1
    // gives "btn2", while 2 lies outside and is looked up by the name "btn2".
    return list && id >= 0 && id < std::ssize(*list) ? (*list)[id] : getTextureByName(concat(prefix, id));
}

std::shared_ptr<Texture> TextureData::getTextureByID(int id) const {
    // Without prefixes there is no list either, so 7 means the texture named "7".
    return getTextureByPrefixID(prefixes.empty() ? std::string_view() : prefixes.front(), id);
}

} // namespace qel
