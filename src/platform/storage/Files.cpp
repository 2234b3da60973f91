#include "platform/storage/Files.h"

#include "platform/core/Error.h"
#include "platform/core/Text.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qel::files {
namespace {

namespace fs = std::filesystem;

constexpr mode_t NEW_FILE_MODE = 0666;

void check(std::error_code error, const Path& path, std::string_view action) {
    if (error)
        throw Error(concat("cannot ", action, ": ", error.message())).inFile(path.string());
}

void checkCall(bool succeeded, const Path& path, std::string_view action) {
    if (!succeeded)
        check({errno, std::generic_category()}, path, action);
}

class Descriptor {
public:
    Descriptor(const Path& path, int flags)
        : _number(::open(path.c_str(), flags | O_CLOEXEC, NEW_FILE_MODE)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (isOpen())
            ::close(_number);
    }

    bool isOpen() const { return _number >= 0; }
    int number() const { return _number; }

private:
    int _number;
};

/// The size of a file that has just been opened for reading; nothing if it was not there.
std::optional<std::size_t> sizeOf(const Descriptor& in, const Path& file) {
    if (!in.isOpen() && (errno == ENOENT || errno == ENOTDIR))
        return std::nullopt;
    struct stat status {};
    checkCall(in.isOpen() && ::fstat(in.number(), &status) == 0, file, "read");
    if (!S_ISREG(status.st_mode))
        throw Error("cannot read: not a file").inFile(file.string());
    return status.st_size;
}

/// Answers how much of `into` was filled before the file ended; nothing if reading failed.
std::optional<std::size_t> readAt(const Descriptor& in, std::size_t offset, std::span<std::uint8_t> into) {
    std::size_t done = 0;
    while (done < into.size()) {
        const ssize_t count =
            ::pread(in.number(), into.data() + done, into.size() - done, static_cast<off_t>(offset + done));
        if (count == 0)
            break;
        if (count < 0 && errno != EINTR)
            return std::nullopt;
        done += std::max<ssize_t>(count, 0);
    }
    return done;
}

/// Puts the contents on the disk itself, under the name `draft`. Errors name `file`.
void writeDraft(const Path& draft, const Path& file, ByteView contents) {
    const Descriptor out(draft, O_WRONLY | O_CREAT | O_TRUNC);
    checkCall(out.isOpen(), file, "write");
    while (!contents.empty()) {
        const ssize_t count = ::write(out.number(), contents.data(), contents.size());
        checkCall(count >= 0 || errno == EINTR, file, "write");
        contents = contents.subspan(std::max<ssize_t>(count, 0));
    }
    checkCall(::fsync(out.number()) == 0, file, "write");
}

} // namespace

bool exists(const Path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

bool isFolder(const Path& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

std::optional<Bytes> read(const Path& file) {
    const Descriptor in(file, O_RDONLY);
    const auto size = sizeOf(in, file);
    if (!size)
        return std::nullopt;

    Bytes contents(*size);
    const auto count = readAt(in, 0, contents);
    checkCall(count.has_value(), file, "read");
    contents.resize(*count);
    return contents;
}

std::optional<HeldBytes> hold(const Path& file) {
    // Not a mapping: a look at a mapped page that the file no longer has would kill the program.
    const auto in = std::make_shared<const Descriptor>(file, O_RDONLY);
    const auto size = sizeOf(*in, file);
    if (!size)
        return std::nullopt;
    return HeldBytes(*size, [in](std::size_t offset, std::span<std::uint8_t> into) {
        return readAt(*in, offset, into).value_or(0);
    });
}

void write(const Path& file, ByteView contents) {
    const Path folder = file.has_parent_path() ? file.parent_path() : ".";
    createFolder(folder);

    // Named by process, so that two copies of the game never write into one draft.
    const Path draft = concat(file.string(), '.', ::getpid(), ".tmp");
    try {
        writeDraft(draft, file, contents);
        checkCall(::rename(draft.c_str(), file.c_str()) == 0, file, "write");
    } catch (const Error&) {
        ::unlink(draft.c_str());
        throw;
    }

    // Makes the new name last too. Not every file system can, and either name holds whole contents.
    if (const Descriptor parent(folder, O_RDONLY | O_DIRECTORY); parent.isOpen())
        ::fsync(parent.number());
}

std::vector<Path> list(const Path& folder) {
    std::vector<Path> entries;
    if (!isFolder(folder))
        return entries;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
        entries.push_back(entry->path());
    check(error, folder, "list");
    std::ranges::sort(entries);
    return entries;
}

void createFolder(const Path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    check(error, folder, "make the folder");
}

void remove(const Path& path) {
    std::error_code error;
    fs::remove(path, error);
    check(error, path, "delete");
}

Path asideName(const Path& file) {
    Path name = file.string() + ".damaged";
    for (int number = 2; files::exists(name); ++number)
        name = concat(file.string(), ".damaged", number);
    return name;
}

Path moveAside(const Path& file) {
    const Path name = asideName(file);
    std::error_code error;
    fs::rename(file, name, error);
    check(error, file, "move aside");
    return name;
}

} // namespace qel::files
