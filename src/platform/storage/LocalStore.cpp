#include "platform/storage/LocalStore.h"

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/host/Host.h"
#include "platform/storage/Files.h"

#include <utility>

namespace qel {
namespace {

constexpr const char* EXTENSION = ".store";

} // namespace

LocalStore& LocalStore::open(const std::string& name) {
    Host& host = Host::current();
    std::shared_ptr<LocalStore>& store = host._stores[name];
    if (!store)
        store.reset(new LocalStore(host.storageFolder() / (name + EXTENSION), host.savesInBackground));
    return *store;
}

LocalStore::LocalStore(std::filesystem::path file, bool inBackground)
    : _file(std::move(file)), _inBackground(inBackground) {
    try {
        const std::optional<Bytes> stored = files::read(_file);
        if (!stored)
            return;
        const amf::Value root = amf::decode(*stored);
        if (!root.get<amf::Object>())
            throw Error("it holds no object");
        _properties = *root.get<amf::Object>();
    } catch (const Error& error) {
        setAside(error.what());
    }
}

LocalStore::~LocalStore() {
    finishWriting();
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
    _flushWaits = _changed && _writing.valid();
    if (!_changed || _flushWaits)
        return true;
    // Moving a file aside is rare and is logged, so it stays on this thread.
    const bool later = _inBackground && !_mustMoveAside;
    startWriting(later ? std::launch::async : std::launch::deferred);
    return later || finishWriting();
}

void LocalStore::poll() {
    if (_writing.valid() && _writing.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        finishWriting();
    if (_flushWaits)
        flush();
}

void LocalStore::startWriting(std::launch when) {
    _changed = false;
    _writing = std::async(when, [this, contents = amf::encode(amf::Value(_properties))] {
        if (_mustMoveAside)
            moveFileAside();
        files::write(_file, contents);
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
    finishWriting();
    logLine(concat("[LocalStore.setAside] Cannot use ", _file.string(), ": ", reason));
    _properties = {};
    _changed = false;
    _mustMoveAside = true;
    try {
        moveFileAside();
    } catch (const Error& error) {
        // Every flush tries again, and writes nothing while the old file is in the way.
        logLine("[LocalStore.setAside]", error.what());
    }
}

void LocalStore::moveFileAside() {
    if (_mustMoveAside && files::exists(_file))
        logLine("[LocalStore.setAside] Kept as", files::moveAside(_file).string());
    _mustMoveAside = false;
}

} // namespace qel
