#include "framework/save/SaveManager.h"

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/host/Host.h"
#include "platform/serial/Amf.h"
#include "platform/storage/Files.h"
#include "platform/storage/LocalStore.h"

namespace qel {

namespace {

using Slots = std::vector<SharedBytes>;

constexpr const char* SLOTS_PROPERTY = "saveSlots";

/// Set while a save file that could not be used is still in its place, where a save would overwrite it.
bool unreadFileInTheWay = false;
/// Set for the rest of the run once the save file could not be read at all, which may pass.
bool unreadableFile = false;

bool usesStore() {
    if (SaveManager::saveMethod != SaveManager::METHOD_SHARED_OBJECT &&
        SaveManager::saveMethod != SaveManager::METHOD_FILE)
        throw Error(concat("[SaveManager] There is no save method ", SaveManager::saveMethod));
    return SaveManager::saveMethod == SaveManager::METHOD_SHARED_OBJECT;
}

files::Path storageFile(std::string_view ending) {
    return Host::current().storageFolder() / concat(SaveManager::saveLocation, ending);
}

files::Path saveFile() {
    return storageFile(".sav");
}

/// Throws `Error` for a store that holds something other than save slots.
Slots slotsIn(const LocalStore& store) {
    const amf::Value* list = store.find(SLOTS_PROPERTY);
    if (!list) {
        if (!store.properties().sealed.empty() || !store.properties().dynamic.empty())
            throw Error("it holds no list of save slots");
        return {};
    }
    // By way of the encoding, whose reader knows every form that a list can take.
    return amf::decode<Slots>(amf::encode(*list));
}

Slots loadFromStore() {
    LocalStore& store = LocalStore::open(SaveManager::saveLocation);
    // Each setting aside goes back a generation, until the store is empty.
    for (;;) {
        try {
            Slots slots = slotsIn(store);
            store.flush();
            return slots;
        } catch (const Error& fault) {
            store.setAside(fault.what());
        }
    }
}

void saveToStore(const Slots& slots) {
    amf::Array list;
    for (const SharedBytes& slot : slots)
        list.dense.push_back(slot ? amf::Value(*slot) : amf::Value());

    LocalStore& store = LocalStore::open(SaveManager::saveLocation);
    store.set(SLOTS_PROPERTY, std::move(list));
    store.flush();
}

/// Answers whether the save file's place is free to be written.
bool clearUnreadFile() {
    try {
        if (unreadFileInTheWay)
            logLine("[SaveManager] The unreadable save is kept as", files::moveAside(saveFile()).string());
        unreadFileInTheWay = false;
    } catch (const Error& fault) {
        logLine("[SaveManager] Failed to move the unreadable save aside:", fault.what());
    }
    return !unreadFileInTheWay;
}

Slots loadFromFile() {
    unreadableFile = false;
    std::optional<Bytes> stored;
    try {
        files::removeDrafts(saveFile());
        stored = files::read(saveFile());
    } catch (const Error& fault) {
        logLine("[SaveManager.loadAllSlots] Failed to load:", fault.what(),
                "- it is not written over in this run");
        unreadableFile = true;
        return {};
    }
    try {
        return stored ? amf::decode<Slots>(*stored) : Slots();
    } catch (const Error& fault) {
        logLine("[SaveManager.loadAllSlots] Failed to load:", fault.what());
        unreadFileInTheWay = true;
        clearUnreadFile();
        return {};
    }
}

void saveToFile(const Slots& slots) {
    try {
        if (!unreadableFile && clearUnreadFile())
            files::write(saveFile(), amf::encode(slots));
    } catch (const Error& fault) {
        logLine("[SaveManager.saveAllSlots] Failed to save:", fault.what());
    }
}

} // namespace

void SaveManager::saveToSlot(SharedBytes data, std::size_t slotID) {
    if (slotID >= slots().size())
        slots().resize(slotID + 1);
    slots()[slotID] = std::move(data);
    saveAllSlots();
}

SharedBytes SaveManager::loadFromSlot(std::size_t slotID) {
    return slotID < slots().size() ? slots()[slotID] : nullptr;
}

bool SaveManager::slotHasData(std::size_t slotID) {
    return loadFromSlot(slotID) != nullptr;
}

void SaveManager::setSlotAside(std::size_t slotID, std::string_view fault) {
    const SharedBytes bytes = loadFromSlot(slotID);
    if (!bytes)
        return;
    logLine("[SaveManager.setSlotAside] Slot", slotID, "cannot be used:", fault);
    slots()[slotID] = nullptr;

    // The stored slot is emptied only once its copy is safe.
    try {
        const files::Path copy = files::asideName(storageFile(concat(".slot", slotID)));
        files::write(copy, *bytes);
        logLine("[SaveManager.setSlotAside] It is kept as", copy.string());
        saveAllSlots();
    } catch (const Error& failure) {
        logLine("[SaveManager.setSlotAside] Failed to keep a copy:", failure.what());
    }
}

void SaveManager::saveAllSlots() {
    if (usesStore())
        saveToStore(slots());
    else
        saveToFile(slots());
}

void SaveManager::loadAllSlots() {
    _saveSlots = usesStore() ? loadFromStore() : loadFromFile();
}

std::vector<SharedBytes>& SaveManager::slots() {
    if (!_saveSlots)
        loadAllSlots();
    return *_saveSlots;
}

} // namespace qel
