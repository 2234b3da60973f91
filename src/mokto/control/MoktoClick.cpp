/*
 * Turns pointer presses into clicks on rectangular areas of a player, and shows the off, over or
 * down frame of each. The host's pointer events only leave notes in flags, and `update` reads
 * them, tests the areas in the order they were added and moves their states. A click needs press
 * and release over the same area, and its listener runs from inside `update`.
 */
#include "mokto/control/MoktoClick.h"

#include "framework/control/ControlSwitchManager.h"
#include "mokto/player/MoktoPlayer.h"
#include "platform/host/Host.h"

#include <algorithm>
#include <numbers>

namespace qel {

MoktoClick::MoktoClick(MoktoPlayer& player) : _player(&player) {
    const auto noteButton = [this](bool down) {
        return [this, down](Point) {
            _isMouseDown = down;
            _isMouseJustChanged = true;
            // A release leaves this set, so a tap that is already over still gets noticed.
            _isPressUnseen |= down;
        };
    };
    _press = Host::current().pointerDown.add(noteButton(true));
    _release = Host::current().pointerUp.add(noteButton(false));
}

void MoktoClick::destroy() {
    // Ending the lifetime keeps a click that is still running from touching its area afterwards.
    _lifetime.end();
    _press.disconnect();
    _release.disconnect();
    _areaOver = _areaDown = nullptr;
    _areas.clear();
    _player = nullptr;
}

void MoktoClick::addArea(std::string_view path, MoktoArea::ClickListener onClick, double x, double y,
                         double w, double h, double r, double scale, int selectionID) {
    // Filled by position, so the order has to match the fields of `MoktoArea`. `scale` applies to
    // the rectangle, while the angle only goes from degrees to radians: 90 becomes about 1.571.
    _areas.push_back({x * scale, y * scale, w * scale, h * scale, r * std::numbers::pi / 180,
                      std::string(path), _player->getPathID(path), selectionID, std::move(onClick)});
    show(_areas.back(), MoktoArea::STATE_OFF);
}

MoktoArea* MoktoClick::areaOf(std::string_view path) {
    // Searches from the back, so of areas that share a path the last one added is found. An
    // unknown path gives null, and the setters then do nothing.
    const auto found = std::ranges::find(_areas.rbegin(), _areas.rend(), path, &MoktoArea::path);
    return found != _areas.rend() ? &*found : nullptr;
}

void MoktoClick::setEnabled(std::string_view path, bool isEnabled) {
    if (MoktoArea* area = areaOf(path))
        area->enabled = isEnabled;
}

// Does not redraw: like the other two frame setters, it shows when the area next enters that
// state.
void MoktoClick::setOffFrame(std::string_view path, int frame) {
    if (MoktoArea* area = areaOf(path))
        area->offFrame = frame;
}

void MoktoClick::setOverFrame(std::string_view path, int frame) {
    if (MoktoArea* area = areaOf(path))
        area->overFrame = frame;
}

void MoktoClick::setDownFrame(std::string_view path, int frame) {
    if (MoktoArea* area = areaOf(path))
        area->downFrame = frame;
}

void MoktoClick::update() {
    if (!_player || !enabled || !ControlSwitchManager::mouseActive())
        return;
    _mouse = _player->graphic->globalToLocal(Host::current().pointer());
    _areaOver = nullptr;
    // A tap can press and release between two frames. It is seen as held in this update, and its release
    // in the next.
    const bool isDown = _isMouseDown || _isPressUnseen;
    // True for a whole tap between two updates. It keeps `_isMouseJustChanged` set at the end, so
    // the next update sees a fresh release and can click.
    const bool releaseFollows = _isPressUnseen && !_isMouseDown;
    _isPressUnseen = false;

    for (MoktoArea& area : _areas) {
        if (!area.enabled && _areaDown == &area)
            _areaDown = nullptr;
        if (!area.enabled || !area.contains(_mouse)) {
            // Sliding off keeps `_areaDown`, so coming back with the button held and letting go
            // there still clicks.
            change(area, MoktoArea::STATE_OFF);
            continue;
        }

        _areaOver = &area;
        if (isDown) {
            // Only a fresh press claims the area. Dragging in from elsewhere shows it down, but
            // letting go there is no click.
            if (_isMouseJustChanged)
                _areaDown = &area;
            change(area, MoktoArea::STATE_DOWN);
            continue;
        }

        // Where areas overlap, the last one under the pointer ends up as the only one shown over.
        if (onlyOverOne)
            for (MoktoArea& other : _areas)
                if (&other != &area)
                    show(other, MoktoArea::STATE_OFF);
        // Returns at once, because the listener may clear the areas that this loop walks over.
        if (area.state == MoktoArea::STATE_DOWN && _isMouseJustChanged && _areaDown == &area)
            return click(area);
        change(area, MoktoArea::STATE_OVER);
        _areaDown = nullptr;
    }
    _isMouseJustChanged = releaseFollows;
}

void MoktoClick::show(MoktoArea& area, int state) {
    area.state = state;
    _player->gotoAndStopByID(area.frame(), area.pathID);
}

void MoktoClick::change(MoktoArea& area, int state) {
    if (area.state != state)
        show(area, state);
}

void MoktoClick::click(MoktoArea& area) {
    // The listener may end this object, so it runs on copies and what follows it is guarded.
    const auto showOver = _lifetime.guard([&] { show(area, MoktoArea::STATE_OVER); });
    if (area.onClick)
        MoktoArea::ClickListener{area.onClick}(std::string(area.path));
    // Leaving the down state keeps the next update from clicking again on the same release, as the
    // early return left `_isMouseJustChanged` set.
    showOver();
}

} // namespace qel
