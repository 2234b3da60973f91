#include "platform/storage/Files.h"

#include "platform/core/Error.h"
#include "platform/core/Text.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qel::files {
namespace {

namespace fs = std::filesystem;

constexpr mode_t NEW_FILE_MODE = 0666;
constexpr std::string_view DRAFT_ENDING = ".tmp";
/// A pipe or a device opens without waiting for a writer or a medium, so that `sizeOf` can refuse it.
constexpr int READ_FLAGS = O_RDONLY | O_NONBLOCK | O_NOCTTY;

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

/// Named by process, so that two copies of the game never write into one draft.
Path draftName(const Path& file) {
    return concat(file.string(), '.', ::getpid(), DRAFT_ENDING);
}

/// Puts the contents on the disk itself, under the name `draft`. Errors name `file`; the draft is
/// left to the caller.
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

/// Gives what `file` holds now the name `previous` as well: a second link where the file system has them,
/// else a copy. Nothing happens if there is no file.
void keepAsPrevious(const Path& file, const Path& previous) {
    const Path draft = draftName(previous);
    ::unlink(draft.c_str());
    try {
        if (::link(file.c_str(), draft.c_str()) != 0) {
            if (errno == ENOENT)
                return;
            const std::optional<Bytes> old = files::read(file);
            if (!old)
                return;
            writeDraft(draft, previous, *old);
        }
        checkCall(::rename(draft.c_str(), previous.c_str()) == 0, previous, "write");
    } catch (const Error&) {
        ::unlink(draft.c_str());
        throw;
    }
    // A rename between two names of one file, as after a write that was cut short here, leaves both.
    ::unlink(draft.c_str());
}

void replace(const Path& file, ByteView contents, const Path* previous) {
    const Path folder = file.has_parent_path() ? file.parent_path() : ".";
    createFolder(folder);

    const Path draft = draftName(file);
    try {
        writeDraft(draft, file, contents);
        if (previous)
            keepAsPrevious(file, *previous);
        checkCall(::rename(draft.c_str(), file.c_str()) == 0, file, "write");
    } catch (const Error&) {
        ::unlink(draft.c_str());
        throw;
    }

    // Makes the new names last too. Not every file system can, and each name holds whole contents.
    if (const Descriptor parent(folder, O_RDONLY | O_DIRECTORY); parent.isOpen())
        ::fsync(parent.number());
}

/// The process that was writing a draft of `file`, if `entry` is such a draft.
std::optional<pid_t> draftWriter(const Path& entry, const Path& file) {
    const std::string name = entry.filename().string();
    const std::string prefix = file.filename().string() + '.';
    if (!name.starts_with(prefix) || !name.ends_with(DRAFT_ENDING))
        return std::nullopt;
    const std::string_view number =
        std::string_view(name).substr(prefix.size(), name.size() - prefix.size() - DRAFT_ENDING.size());
    pid_t process = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), process);
    if (number.empty() || error != std::errc() || end != number.data() + number.size() || process <= 0)
        return std::nullopt;
    return process;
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
    const Descriptor in(file, READ_FLAGS);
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
    const auto in = std::make_shared<const Descriptor>(file, READ_FLAGS);
    const auto size = sizeOf(*in, file);
    if (!size)
        return std::nullopt;
    return HeldBytes(*size, [in](std::size_t offset, std::span<std::uint8_t> into) {
        return readAt(*in, offset, into).value_or(0);
    });
}

void write(const Path& file, ByteView contents) {
    replace(file, contents, nullptr);
}

void writeKeepingPrevious(const Path& file, const Path& previous, ByteView contents) {
    replace(file, contents, &previous);
}

void removeDrafts(const Path& file) {
    for (const Path& entry : list(file.has_parent_path() ? file.parent_path() : ".")) {
        const std::optional<pid_t> writer = draftWriter(entry, file);
        if (writer && ::kill(*writer, 0) != 0 && errno == ESRCH)
            files::remove(entry);
    }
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
