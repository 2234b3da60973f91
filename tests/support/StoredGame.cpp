/*
 * Reads the saved game straight from its store file, unwrapping the store, then its list of slots,
 * then one slot.
 */
#include "support/StoredGame.h"

#include "game/data/QelGameStats.h"
#include "platform/serial/Amf.h"
#include "platform/storage/Files.h"
#include "platform/storage/StoreFile.h"

namespace qel::test {

std::filesystem::path saveFile(const std::filesystem::path& storage) {
    return storage / "saveData.store";
}

std::optional<QelGameSave> storedGame(const std::filesystem::path& storage) {
    const std::optional<Bytes> stored = files::read(saveFile(storage));
    if (!stored)
        return std::nullopt;
    const amf::Object store = storefile::decode(*stored);
    const amf::Value* list = store.find("saveSlots");
    // Encoding the generic value and decoding it again yields a typed list of byte blocks, from
    // which one slot can be picked.
    const auto slots = amf::decode<std::vector<SharedBytes>>(amf::encode(*list));
    QelGameSave::registerClasses();
    return QelGameSave::decode(*slots.at(QelGameStats::saveSlotID));
}

} // namespace qel::test
