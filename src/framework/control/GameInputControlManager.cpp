/*
 * Leads changes on pads to the features of the controllers bound to them. Call init first, since
 * it empties all slots, then registerController, then addControl, which needs the slot to exist. A
 * pad is prepared once, when it is found or plugged in, and from then on its listener looks up the
 * slot by pad and the features by control name. A pad that no slot holds stays prepared, and a
 * controller registered later can take it.
 */
#include "framework/control/GameInputControlManager.h"

#include "framework/control/ControlSwitchManager.h"
#include "framework/control/GameInputControlName.h"
#include "framework/control/devices/GameStickDevice.h"
#include "framework/control/features/AbstractControlFeature.h"
#include "platform/host/Host.h"

#include <map>

namespace qel {
namespace {

constexpr int SAMPLE_INTERVAL_MS = 10;

// One slot: its controller, its pad (null while it waits for one) and the features to write for
// each control name. It owns none of them.
struct ControllerGameInputBinding {
    const AbstractController* controller = nullptr;
    const Pad* device = nullptr;
    std::map<std::string, std::vector<AbstractControlFeature*>> featureControlLookup;
};

struct GameInput {
    std::map<std::size_t, ControllerGameInputBinding> slots;
    /// Each with its change listener.
    std::map<const Pad*, Connection> activeDevices;
    Connection added;
    Connection removed;
} input;

/// The first binding, in slot order, that holds the device; for null, the first that lacks one.
ControllerGameInputBinding* bindingWith(const Pad* device) {
    for (auto& [slot, binding] : input.slots)
        if (binding.device == device)
            return &binding;
    return nullptr;
}

void onControlChange(const Pad& device, const PadControl& control) {
    const ControllerGameInputBinding* binding = bindingWith(&device);
    if (!binding || control.name.empty() || control.name == GameInputControlName::UNKNOWN)
        return;
    const auto bound = binding->featureControlLookup.find(control.name);
    // The lookup is tested first, so a control that no feature uses does not switch the device. If
    // onUseGameInput answers true, this change is swallowed.
    if (bound == binding->featureControlLookup.end() || ControlSwitchManager::onUseGameInput())
        return;
    for (AbstractControlFeature* feature : bound->second)
        feature->receive(control.value != 0, control.value);
}

void initDevice(Pad& device) {
    // Keeps a pad that is reported twice from having its names set again.
    if (input.activeDevices.contains(&device))
        return;
    GameInputControlName::initialize(device, Host::current().kind());
    device.enabled = true;
    device.sampleInterval = SAMPLE_INTERVAL_MS;
    // Comes after initialize, which may set every name to UNKNOWN and would wipe these.
    if (GameInputControlManager::forceController == GameInputControlManager::CONTROLLER_GAMESTICK)
        GameStickDevice::mapControls(device);
    input.activeDevices[&device] =
        device.changed.add([&device](const PadControl& control) { onControlChange(device, control); });
}

void onDeviceAdded(Pad& device) {
    initDevice(device);
    // With slots 0 and 1 both empty, the pad goes to slot 0. With none empty, it stays unbound.
    if (ControllerGameInputBinding* vacant = bindingWith(nullptr))
        vacant->device = &device;
}

void onDeviceRemoved(Pad& device) {
    input.activeDevices.erase(&device);
    ControllerGameInputBinding* binding = bindingWith(&device);
    if (!binding)
        return;
    // Only the pad goes; the slot keeps its controller and bindings, so the next pad works without
    // new addControl calls.
    binding->device = nullptr;
    // No key can undo a stick's last reading, so it would steer for the rest of the run.
    for (const auto& [name, features] : binding->featureControlLookup)
        for (AbstractControlFeature* feature : features)
            feature->reset();
}

} // namespace

void GameInputControlManager::init() {
    // Drops all slots, listeners and prepared pads, so controllers registered earlier must be
    // registered again.
    input = {};
    Host& host = Host::current();
    if (!host.padsSupported())
        return;
    for (const auto& device : host.pads())
        initDevice(*device);
    input.added = host.padAdded.add(onDeviceAdded);
    input.removed = host.padRemoved.add(onDeviceRemoved);
}

void GameInputControlManager::registerController(AbstractController& controller, std::size_t controllerSlot) {
    // Keeps a controller in one slot at a time. Its old bindings go as well, so addControl has to
    // be repeated after every registration.
    unregisterController(controller);
    ControllerGameInputBinding& binding = input.slots[controllerSlot] = {&controller};
    // Takes the first pad that no slot holds: if slot 0 has the first of two pads, slot 1 gets the
    // second. With none free, the slot waits for onDeviceAdded.
    for (const auto& device : Host::current().pads())
        if (!binding.device && !bindingWith(device.get()))
            binding.device = device.get();
}

void GameInputControlManager::unregisterController(AbstractController& controller) {
    // The slot goes too: left behind, it would take the next pad and write to features that may be gone.
    std::erase_if(input.slots, [&](const auto& slot) { return slot.second.controller == &controller; });
}

void GameInputControlManager::clearControllers() {
    input.slots.clear();
}

void GameInputControlManager::addControl(AbstractControlFeature& feature, std::string_view controlName) {
    for (auto& [slot, binding] : input.slots)
        if (binding.controller == feature.controller)
            binding.featureControlLookup[std::string(controlName)].push_back(&feature);
}

} // namespace qel
