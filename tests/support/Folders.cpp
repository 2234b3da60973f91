/*
 * Makes a uniquely named folder in the system's temporary folder, fills it on request and deletes
 * it again.
 */
#include "support/Folders.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>

namespace qel::test {

std::filesystem::path buildFolder() {
    return QEL_BUILD_DIR;
}

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "qel-test-XXXXXX";
    // `mkdtemp` replaces the X's inside `pattern`, so the path is taken from it only afterwards.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    _path = pattern;
}

TempFolder::~TempFolder() {
    // The error is dropped, since a destructor must not throw.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

void TempFolder::write(const std::filesystem::path& relative, std::string_view contents) const {
    std::filesystem::create_directories((_path / relative).parent_path());
    std::ofstream(_path / relative, std::ios::binary) << contents;
}

} // namespace qel::test
