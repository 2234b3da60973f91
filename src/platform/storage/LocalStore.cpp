#include "platform/storage/LocalStore.h"

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/host/Host.h"
#include "platform/storage/Files.h"

namespace qel {
namespace {

constexpr const char* EXTENSION = ".store";

} // namespace

LocalStore& LocalStore::open(const std::string& name) {
    Host& host = Host::current();
    std::shared_ptr<LocalStore>& store = host._stores[name];
    if (!store)
        store.reset(new LocalStore(host.storageFolder() / (name + EXTENSION)));
    return *store;
}

LocalStore::LocalStore(std::filesystem::path file) : _file(std::move(file)) {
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

const amf::Value* LocalStore::find(const std::string& property) const {
    return _properties.find(property);
}

void LocalStore::set(const std::string& property, amf::Value value) {
    _properties.set(property, std::move(value));
    _changed = true;
}

bool LocalStore::flush() {
    if (!_changed)
        return true;
    try {
        moveFileAside();
        files::write(_file, amf::encode(amf::Value(_properties)));
        _changed = false;
    } catch (const Error& error) {
        logLine("[LocalStore.flush] Failed to save:", error.what());
    }
    return !_changed;
}

void LocalStore::setAside(std::string_view reason) {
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
