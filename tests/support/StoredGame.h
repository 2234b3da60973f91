#pragma once

#include "game/data/QelGameSave.h"

#include <filesystem>

namespace qel::test {

/// The file in a storage folder that holds the saved game.
std::filesystem::path saveFile(const std::filesystem::path& storage);

/// The game as that file has it now, read without a host. Nothing if there is no file; throws if it is bad.
std::optional<QelGameSave> storedGame(const std::filesystem::path& storage);

} // namespace qel::test
