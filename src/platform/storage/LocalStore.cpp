/*
 * Loads a store's properties into memory, changes them there and writes them back whole. Opening
 * tries the current file, then the previous generation. `set` only marks a change; `flush` encodes
 * the properties and starts a write, at most one at a time, and `poll` collects its result and
 * starts a flush that had to wait. Failures end up in `_changed`, which asks for another write, or
 * in `_writable`, which rules writing out.
 */
#include "platform/storage/LocalStore.h"

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/host/Host.h"
#include "platform/storage/Files.h"
#include "platform/storage/StoreFile.h"

#include <utility>

namespace qel {
namespace {

constexpr const char* EXTENSION = ".store";
constexpr const char* PREVIOUS_ENDING = ".previous";

} // namespace

LocalStore& LocalStore::open(const std::string& name) {
    Host& host = Host::current();
    std::shared_ptr<LocalStore>& store = host._stores[name];
    if (!store)
        store.reset(new LocalStore(host.storageFolder() / (name + EXTENSION), host.savesInBackground));
    return *store;
}

LocalStore::LocalStore(std::filesystem::path file, bool inBackground)
    : _file(std::move(file)), _previousFile(_file.string() + PREVIOUS_ENDING), _inBackground(inBackground) {
    try {
        files::removeDrafts(_file);
        files::removeDrafts(_previousFile);
    } catch (const Error& error) {
        logLine("[LocalStore.open]", error.what());
    }
    // A missing or damaged file leads on to the previous generation; one that stays in the way
    // clears `_writable`, and the store starts empty.
    if (!takeFrom(_file) && _writable)
        takePrevious();
}

LocalStore::~LocalStore() {
    finishWriting();
    // With this cleared, the waiting flush runs to its end here instead of starting another
    // thread.
    _inBackground = false;
    if (_flushWaits)
        flush();
}

const amf::Value* LocalStore::find(const std::string& property) const {
    return _properties.find(property);
}

void LocalStore::set(const std::string& property, amf::Value value) {
    _properties.set(property, std::move(value));
    _changed = true;
}

bool LocalStore::flush() {
    // A second write has to wait: assigning over a future from `std::async` would block this
    // thread until the first was done.
    _flushWaits = _changed && _writable && _writing.valid();
    if (!_changed || _flushWaits)
        return true;
    if (!_writable)
        return false;
    // A deferred write runs on this thread, inside the `get` of `finishWriting`.
    startWriting(_inBackground ? std::launch::async : std::launch::deferred);
    return _inBackground || finishWriting();
}

void LocalStore::poll() {
    if (_writing.valid() && _writing.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        finishWriting();
    if (_flushWaits)
        flush();
}

void LocalStore::startWriting(std::launch when) {
    // Cleared at the start, so that a `set` during the write counts as a new change;
    // `finishWriting` sets it again on failure.
    _changed = false;
    _source = _file;
    // The capture encodes the properties on the calling thread, so the writing thread never reads
    // them while `set` changes them.
    _writing = std::async(when, [this, contents = storefile::encode(_properties)] {
        files::writeKeepingPrevious(_file, _previousFile, contents);
    });
}

bool LocalStore::finishWriting() {
    try {
        if (_writing.valid())
            _writing.get();
        return true;
    } catch (const Error& error) {
        logLine("[LocalStore.flush] Failed to save:", error.what());
        _changed = true;
        return false;
    }
}

void LocalStore::setAside(std::string_view reason) {
    // A write under way renames the same files, so it must end before one is moved.
    finishWriting();
    const std::optional<std::filesystem::path> source = std::exchange(_source, std::nullopt);
    _properties = {};
    _changed = false;
    if (!source) {
        logLine(concat("[LocalStore.setAside] Cannot use the contents of ", _file.string(), ": ", reason));
        return;
    }
    moveAside(*source, reason);
    // When the previous generation itself was unusable there is nothing older to turn to, and the
    // store stays empty.
    if (*source == _file && _writable)
        takePrevious();
}

bool LocalStore::takeFrom(const std::filesystem::path& file) {
    std::optional<Bytes> stored;
    try {
        stored = files::read(file);
    } catch (const Error& error) {
        logLine("[LocalStore.open]", error.what(), "- it is left as it is, and not written over in this run");
        _writable = false;
        return false;
    }
    if (!stored)
        return false;

    try {
        _properties = storefile::decode(*stored);
        _source = file;
        return true;
    } catch (const Error& error) {
        moveAside(file, error.what());
        return false;
    }
}

void LocalStore::takePrevious() {
    if (takeFrom(_previousFile))
        logLine("[LocalStore.open] Going on from the previous generation,", _previousFile.string());
}

void LocalStore::moveAside(const std::filesystem::path& file, std::string_view reason) {
    logLine(concat("[LocalStore.setAside] Cannot use ", file.string(), ": ", reason));
    try {
        logLine("[LocalStore.setAside] Kept as", files::moveAside(file).string());
    } catch (const Error& error) {
        logLine("[LocalStore.setAside]", error.what(), "- it is not written over in this run");
        _writable = false;
    }
}

} // namespace qel
