/*
 * Builds an application folder whose assets are one link to the baked tree, and turns links into
 * real folders only along a path that a test changes.
 */
#include "support/Installation.h"

#include "platform/core/Require.h"

namespace qel::test {
namespace {

namespace fs = std::filesystem;

/// Turns a link to a folder into a folder of links.
void unshare(const fs::path& folder) {
    // A folder unshared earlier is left alone, so several paths can be changed in turn.
    if (!fs::is_symlink(folder))
        return;
    const fs::path original = fs::read_symlink(folder);
    fs::remove(folder);
    fs::create_directory(folder);
    for (const fs::path& entry : fs::directory_iterator(original))
        fs::create_symlink(entry, folder / entry.filename());
}

} // namespace

Installation::Installation(Cheats cheats) {
    fs::create_directory(application());
    fs::create_symlink(buildFolder() / "assets", application() / "assets");
    if (cheats == Cheats::On)
        _folder.write("application/cheats.txt", "");
}

HeadlessOptions Installation::options() const {
    return {.applicationFolder = application(), .storageFolder = storage()};
}

void Installation::remove(const fs::path& path) const {
    fs::path place = application() / "assets";
    for (const fs::path& name : path) {
        // For `a/b.xml`, `assets` and then `assets/a` become real folders, so the removal below
        // takes the link to `b.xml` and not the baked file.
        unshare(place);
        place /= name;
    }
    require(fs::remove(place), "There is no asset ", path.string());
}

void Installation::cutShort(const fs::path& path) const {
    remove(path);
    // `remove` has made the parent folders real, so the copy lands in the temporary tree.
    const fs::path copy = application() / "assets" / path;
    fs::copy_file(buildFolder() / "assets" / path, copy);
    fs::resize_file(copy, fs::file_size(copy) / 2);
}

} // namespace qel::test
