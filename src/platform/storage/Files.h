#pragma once

#include "platform/core/HeldBytes.h"

#include <filesystem>
#include <optional>
#include <vector>

/// Whole files, read and written within the call. A failure throws an `Error` that names the file.
namespace qel::files {

using Path = std::filesystem::path;

/// Whether a file or folder is there.
bool exists(const Path& path);
bool isFolder(const Path& path);

/// Nothing if there is no such file; throws if there is one that cannot be read, and at once for something
/// that is not a file, such as a folder or a pipe.
std::optional<Bytes> read(const Path& file);

/// The same, but only opens the file, which takes no longer for a large one. What is put in its place later
/// is not seen; if it is cut short or the disk fails, its bytes end early.
std::optional<HeldBytes> hold(const Path& file);

/// Replaces the file, making its folder if need be. Whenever the program or the machine stops, and if this
/// throws, the file holds its old contents or the new ones, whole.
void write(const Path& file, ByteView contents);

/// The same, but first gives the old contents, if any, the name `previous` in place of what that had.
/// Whenever the program or the machine stops, both names hold whole contents, the newer under `file`.
void writeKeepingPrevious(const Path& file, const Path& previous, ByteView contents);

/// Deletes what writes of `file` that were cut short have left beside it, sparing those of running programs.
void removeDrafts(const Path& file);

/// The entries directly inside a folder, sorted; none if it is missing.
std::vector<Path> list(const Path& folder);

/// With its parents.
void createFolder(const Path& folder);

/// Deletes a file or an empty folder, if it is there.
void remove(const Path& path);

/// A name beside `file` that nothing has yet, for keeping damaged contents: "name.damaged",
/// "name.damaged2"...
Path asideName(const Path& file);

/// Renames a file to its `asideName`, which it answers.
Path moveAside(const Path& file);

} // namespace qel::files
