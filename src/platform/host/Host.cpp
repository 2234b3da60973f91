/*
 * Keeps the state that hosts share and turns their reports into events for the game. A derived
 * host calls `runPending` and `runFrame` from its loop and passes input to the report methods,
 * which record it and then tell the listeners. The constructor registers the one instance that
 * `current` returns, and the destructor unregisters it.
 */
#include "platform/host/Host.h"

#include "platform/core/Error.h"
#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"
#include "platform/sound/AudioOutput.h"
#include "platform/storage/LocalStore.h"

#include <algorithm>
#include <utility>

namespace qel {
namespace {

Host* currentHost = nullptr;

} // namespace

Host::Host(std::filesystem::path applicationFolder, std::filesystem::path storageFolder, PadLayout padLayout)
    : _applicationFolder(std::move(applicationFolder)), _storageFolder(std::move(storageFolder)),
      _padLayout(std::move(padLayout)), _stage(std::make_unique<Stage>()) {
    // Thrown before the registration below. The destructor of a half-built host does not run, so
    // the first host stays current.
    if (currentHost)
        throw Error("[Host] One instance only!");
    currentHost = this;
}

Host::~Host() {
    currentHost = nullptr;
}

Host& Host::current() {
    if (!currentHost)
        throw Error("[Host.current] There is no host");
    return *currentHost;
}

bool Host::exists() {
    return currentHost != nullptr;
}

// Due at once, but a pass of the queue skips calls added while it runs, so a callback that posts
// another leaves it for the next pass.
void Host::post(std::function<void()> callback) {
    _timers.add(now(), std::move(callback));
}

void Host::runPending() {
    _timers.run(now());
    audio().poll();
    for (const auto& [name, store] : _stores)
        store->poll();
}

void Host::runFrame() {
    beforeFrame.dispatch();
    frame.dispatch();
}

void Host::releaseGame() {
    beforeFrame.removeAll();
    frame.removeAll();
    _timers.clear();
    *_stage = {};
    _renderer.reset();
    _stores.clear();
}

// A second call keeps the renderer it finds and ignores `profiles`, but still posts the callback.
// If `createRenderer` throws, nothing is posted.
void Host::startGraphics(const std::vector<GpuProfile>& profiles, std::function<void()> onRootCreated) {
    if (!_renderer)
        _renderer = createRenderer(profiles);
    post(std::move(onRootCreated));
}

int Host::stageWidth() const {
    return _stage->width();
}

int Host::stageHeight() const {
    return _stage->height();
}

void Host::setStageSize(int width, int height) {
    // The game divides by both.
    _stage->setSize(std::max(width, 1), std::max(height, 1));
}

void Host::setCursorVisible(bool visible) {
    if (std::exchange(_cursorVisible, visible) != visible)
        showCursor(visible);
}

void Host::reportPointerMove(Point position, bool moved) {
    // Stored before any dispatch, so that listeners reading `pointer()` see the new position.
    _pointer = position;
    if (moved)
        pointerMove.dispatch(position);
    _stage->pointerMove(position);
}

void Host::reportPointerButton(Point position, bool down) {
    _pointer = position;
    if (down) {
        pointerDown.dispatch(position);
        _stage->pointerDown(position);
    } else {
        pointerUp.dispatch(position);
        _stage->pointerUp(position);
    }
}

Pad& Host::addPad(std::unique_ptr<Pad> pad) {
    Pad& added = *_pads.emplace_back(std::move(pad));
    padAdded.dispatch(added);
    return added;
}

Pad& Host::addStandardPad() {
    return addPad(std::make_unique<Pad>(_padLayout.deviceName, _padLayout.controlIds));
}

void Host::removePad(Pad& pad) {
    const auto found = std::ranges::find(_pads, &pad, &std::unique_ptr<Pad>::get);
    if (found == _pads.end())
        return;
    // Taken out of the list but kept alive here, so that listeners get a valid pad that `pads()`
    // no longer shows.
    const std::unique_ptr<Pad> removed = std::move(*found);
    _pads.erase(found);
    padRemoved.dispatch(*removed);
}

void Host::reportPadInput(Pad& pad, PadInput input, double value) const {
    // Turns down-positive input into the layout's direction. A stick pushed fully down gives 1:
    // with `stickUp` 1 the pad reads -1, with `stickUp` -1 it reads 1. Zero is set apart because
    // negating it would give a negative zero.
    if (input == PadInput::LeftY || input == PadInput::RightY)
        value = value == 0 ? 0 : -_padLayout.stickUp * value;
    pad.report(_padLayout.controlIds[static_cast<std::size_t>(input)], value);
}

} // namespace qel
