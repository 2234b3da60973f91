#pragma once

#include <filesystem>
#include <string_view>

namespace qel::test {

/// The build folder: it holds the programs and the baked "assets/".
std::filesystem::path buildFolder();

/// An empty folder that is deleted, with all it holds, when this object goes.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return _path; }

    /// Writes a file below the folder, making the folders on the way.
    void write(const std::filesystem::path& relative, std::string_view contents) const;

private:
    std::filesystem::path _path;
};

} // namespace qel::test
