#pragma once

#include "platform/core/Bytes.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qel {

/// Numbered save slots, each a block of bytes. They are read at the first use and kept in memory, and every
/// save rewrites them all. Trouble with the disk never stops the game: a failed write is logged; contents
/// that cannot be used are kept under another name and logged, and the local store goes on from its
/// previous generation, the file from no save; and what cannot be read at all is left for the next run.
class SaveManager {
public:
    SaveManager() = delete;

    /// In the local object store, or in a file of the storage folder.
    static constexpr int METHOD_SHARED_OBJECT = 1;
    static constexpr int METHOD_FILE = 2;

    /// Set both before the first use of a slot.
    static inline int saveMethod = METHOD_SHARED_OBJECT;
    static inline std::string saveLocation = "saveData";

    static void saveToSlot(SharedBytes data, std::size_t slotID);

    /// Null if the slot is empty.
    static SharedBytes loadFromSlot(std::size_t slotID);
    static bool slotHasData(std::size_t slotID);

    /// For a slot whose bytes the game cannot use: keeps them in a file of their own, logs the fault and
    /// empties the slot.
    static void setSlotAside(std::size_t slotID, std::string_view fault);

    /// Never loads, so it is false before the first use of a slot.
    static bool hasSaveData() { return _saveSlots && !_saveSlots->empty(); }

    static void saveAllSlots();
    static void loadAllSlots();

private:
    static std::vector<SharedBytes>& slots();

    static inline std::optional<std::vector<SharedBytes>> _saveSlots;
};

} // namespace qel
