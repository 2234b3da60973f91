#pragma once

#include "platform/serial/Amf.h"

#include <filesystem>
#include <future>
#include <string>

namespace qel {

/// A named set of values that outlasts the run, kept as one AMF 3 object in the host's storage folder.
/// No failure of the disk stops the game: it is logged, and what was stored before is never overwritten
/// by anything less than a whole new store.
class LocalStore {
public:
    /// The host's one store of this name. A file that cannot be read is moved aside and gives an empty store.
    static LocalStore& open(const std::string& name);

    ~LocalStore();

    /// Null if there is no such property.
    const amf::Value* find(const std::string& property) const;
    void set(const std::string& property, amf::Value value);

    /// Writes the store if it has changed. False if that failed; the next flush tries again. On a host that
    /// saves in the background the write has only been asked for: it is done by the time the host has gone,
    /// and its failure is logged later.
    bool flush();

    /// The host calls this between frames, to follow up a write in the background.
    void poll();

    /// For contents that the game cannot use: moves the file aside, logs `reason` and empties the store.
    void setAside(std::string_view reason);

    const std::filesystem::path& file() const { return _file; }

private:
    LocalStore(std::filesystem::path file, bool inBackground);

    void moveFileAside();
    void startWriting(std::launch when);
    /// Waits for the write under way, if any. False if it failed.
    bool finishWriting();

    std::filesystem::path _file;
    amf::Object _properties;
    bool _inBackground;
    std::future<void> _writing;
    bool _flushWaits = false; ///< For the write under way to end.
    bool _changed = false;
    bool _mustMoveAside = false;
};

} // namespace qel
