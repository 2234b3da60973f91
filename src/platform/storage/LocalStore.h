#pragma once

#include "platform/serial/Amf.h"

#include <filesystem>
#include <future>
#include <optional>
#include <string>

namespace qel {

/// A named set of values that outlasts the run, kept as one AMF 3 object in the host's storage folder.
/// No failure of the disk stops the game: it is logged, and what was stored before is never overwritten
/// by anything less than a whole new store.
///
/// Each write keeps the contents it replaces as the previous generation, in a file of their own. Contents
/// that are damaged are moved aside, and the previous generation takes their place. A file that cannot be
/// read at all, for a fault of the disk or a lack of permission, is left where it is, and the store is not
/// written for the rest of the run, so that the next run can try it again.
class LocalStore {
public:
    /// The host's one store of this name, read when it is first opened.
    static LocalStore& open(const std::string& name);

    ~LocalStore();

    /// Null if there is no such property.
    const amf::Value* find(const std::string& property) const;
    const amf::Object& properties() const { return _properties; }
    void set(const std::string& property, amf::Value value);

    /// Writes the store if it has changed. False if that failed or the store must not be written; the next
    /// flush tries again. On a host that saves in the background the write has only been asked for: it is
    /// done by the time the host has gone, and its failure is logged later.
    bool flush();

    /// The host calls this between frames, to follow up a write in the background.
    void poll();

    /// For contents that the game cannot use: moves the file that they came from aside, logs `reason`, and
    /// goes on from the previous generation if they were the current one, else from an empty store.
    void setAside(std::string_view reason);

    const std::filesystem::path& file() const { return _file; }
    const std::filesystem::path& previousFile() const { return _previousFile; }

private:
    LocalStore(std::filesystem::path file, bool inBackground);

    /// Takes the properties that the file holds. False if it holds none that can be used: it is missing,
    /// damaged (and is moved aside) or cannot be read (and the store is not written from now on).
    bool takeFrom(const std::filesystem::path& file);
    void takePrevious();
    void moveAside(const std::filesystem::path& file, std::string_view reason);

    void startWriting(std::launch when);
    /// Waits for the write under way, if any. False if it failed.
    bool finishWriting();

    std::filesystem::path _file;
    std::filesystem::path _previousFile;
    /// Of the properties, while nothing else has been written there.
    std::optional<std::filesystem::path> _source;
    amf::Object _properties;
    bool _inBackground;
    std::future<void> _writing;
    bool _flushWaits = false; ///< For the write under way to end.
    bool _changed = false;
    /// Cleared for a file that is in the way and cannot be moved: a write would replace it.
    bool _writable = true;
};

} // namespace qel
