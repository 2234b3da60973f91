// The player's life, its paths, and the operations on its instances.

#include "mokto/player/MoktoPlayer.h"

#include "framework/texture/TextureManager.h"
#include "mokto/player/MoktoPlayerController.h"

#include <algorithm>
#include <limits>

namespace qel {

// `maxImages` reads `clip` before `_moktoClip` takes it over, and the two lists are sized through
// `_moktoClip`. Members are initialised in the order of their declaration in the class, not of
// this list, so that order must be kept.
MoktoPlayer::MoktoPlayer(std::shared_ptr<const MoktoClip> clip, std::string_view textureName,
                         std::string_view prefix)
    : maxImages(clip->timelineLibrary[clip->root.libraryID].maxImages), _moktoClip(std::move(clip)),
      _moktoDisplayList(_moktoClip->pathLibrary.size()), _imageLookup(_moktoClip->pathLibrary.size()) {
    int pathID = 0;
    for (const std::string& path : _moktoClip->pathLibrary)
        _pathIDLookup[path] = pathID++;
    graphic->setTouchable(false);

    // This can throw, so it comes before anything that `destroy` would have to undo.
    if (!textureName.empty())
        setTextureList(TextureManager::getTextureList(textureName, prefix));
    updateMoktoDisplayList(false);
    // Comes last, since no destructor runs for a player whose constructor throws, and the
    // controller would be left with a dead one.
    MoktoPlayerController::addPlayer(*this);
}

MoktoPlayer::~MoktoPlayer() {
    destroy();
}

void MoktoPlayer::destroy() {
    *_live = false;
    MoktoPlayerController::removePlayer(*this);
    disableTouch();
    onTouch.removeAll();
    _pathIDLookup.clear();
    // Emptied before the states go back to their pools, so that no path ID leads to a returned
    // state.
    _moktoDisplayList.clear();
    _moktoDisplayListNonRef.clear();
    // Each head is set to null as its chain is handed over, so a second run, such as the
    // destructor's, cannot return the same states again.
    TimelineState::returnListToPool(std::exchange(_timelineStatesList, nullptr));
    ImageState::returnListToPool(std::exchange(_imageStatesList, nullptr));
    ButtonState::returnListToPool(std::exchange(_buttonStatesList, nullptr));
    _textureList.reset();
    _moktoClip.reset();
}

int MoktoPlayer::find(Path path) const {
    const auto found = _pathIDLookup.find(path);
    return found != _pathIDLookup.end() ? found->second : NO_PATH;
}

int MoktoPlayer::resolve(Path path) const {
    const int pathID = find(path);
    // After `destroy` there is no clip to name in a report, so a miss then passes in silence.
    if (pathID == NO_PATH && _moktoClip)
        MoktoPlayerController::reportMiss({MoktoMiss::Kind::Path, *_moktoClip, path});
    return pathID;
}

int MoktoPlayer::getPathID(Path path) const {
    // A result below 0 is raised to 0, once `resolve` has reported the miss.
    return std::max(resolve(path), 0);
}

MoktoPlayerAbstractState* MoktoPlayer::getStateByID(int pathID) const {
    // The cast turns a negative ID into a huge number, so one comparison rejects both ends. After
    // `destroy` the list is empty and every ID gives null.
    return static_cast<std::size_t>(pathID) < _moktoDisplayList.size() ? _moktoDisplayList[pathID] : nullptr;
}

std::shared_ptr<Image> MoktoPlayer::getImageByID(int pathID) const {
    return static_cast<std::size_t>(pathID) < _imageLookup.size() ? _imageLookup[pathID] : nullptr;
}

std::span<const MoktoLayer> MoktoPlayer::layersOf(const TimelineState& state) const {
    const std::vector<MoktoFrame>& frames = recordOf(state).frames;
    // A frame below 0 or past the end gives no layers; `gotoFrame` caps a frame at the top only.
    if (static_cast<std::size_t>(state.currentFrame) >= frames.size())
        return {};
    return frames[state.currentFrame].layers;
}

std::vector<std::string> MoktoPlayer::getChildrenNames(Path path) const {
    std::vector<std::string> names;
    if (const auto* state = stateAt<TimelineState>(getPathID(path))) {
        for (const MoktoLayer& layer : layersOf(*state)) {
            if (layer.referencable) {
                const std::string& child = _moktoClip->pathLibrary[layer.pathID];
                // `substr` throws on a start past the end. That could happen when an unknown path
                // fell back to ID 0: "missing" has 7 characters, a child "hero" only 4, and its
                // name becomes empty.
                names.push_back(child.substr(std::min(path.size(), child.size())));
            }
        }
    }
    return names;
}

void MoktoPlayer::playByID(int pathID) {
    if (auto* state = stateAt<TimelineState>(pathID)) {
        state->setPlaying(true);
        state->accumulator = 0;
    }
}

void MoktoPlayer::stopByID(int pathID) {
    if (auto* state = stateAt<TimelineState>(pathID)) {
        state->setPlaying(false);
        state->accumulator = 0;
    }
}

void MoktoPlayer::stopAll() {
    for (TimelineState* state = _timelineStatesList; state; state = state->next) {
        state->setPlaying(false);
        state->accumulator = 0;
    }
}

bool MoktoPlayer::gotoAndPlayByID(int frame, int pathID, bool force) {
    return gotoFrame(frame, pathID, true, force);
}

bool MoktoPlayer::gotoAndStopByID(int frame, int pathID, bool force) {
    return gotoFrame(frame, pathID, false, force);
}

bool MoktoPlayer::gotoAndPlayLabelByID(std::string_view label, int pathID, bool force) {
    return gotoLabel(label, pathID, true, force);
}

bool MoktoPlayer::gotoAndStopLabelByID(std::string_view label, int pathID, bool force) {
    return gotoLabel(label, pathID, false, force);
}

bool MoktoPlayer::gotoFrame(int frame, int pathID, bool playing, bool force) {
    auto* state = stateAt<TimelineState>(pathID);
    if (!state)
        return false;
    // Set before the early return, so going to the frame already shown still starts or stops the
    // timeline, though the result is false.
    state->setPlaying(playing);
    if (state->currentFrame == frame && !force && checkForChangeOnGoto)
        return false;
    if (frame > state->totalFrames)
        MoktoPlayerController::reportMiss(
            {MoktoMiss::Kind::Frame, *_moktoClip, _moktoClip->pathLibrary[pathID], {}, frame});
    // Frame 40 of a timeline with 24 has been reported as a miss and is shown as 24.
    showFrame(*state, std::min(frame, state->totalFrames));
    return true;
}

bool MoktoPlayer::gotoLabel(std::string_view label, int pathID, bool playing, bool force) {
    auto* state = stateAt<TimelineState>(pathID);
    if (!state)
        return false;
    state->setPlaying(playing);
    if (state->hasFrameLabel && state->currentFrameLabel == label && !force && checkForChangeOnGoto)
        return false;
    const int frame = recordOf(*state).frameOf(label);
    // A label that the timeline lacks is reported, yet it is still remembered below and leads to
    // frame 0, the empty entry.
    if (frame == 0)
        MoktoPlayerController::reportMiss(
            {MoktoMiss::Kind::Label, *_moktoClip, _moktoClip->pathLibrary[pathID], label});
    state->currentFrameLabel = label;
    state->hasFrameLabel = true;
    showFrame(*state, frame);
    return true;
}

void MoktoPlayer::showFrame(TimelineState& state, int frame) {
    state.accumulator = 0;
    state.currentFrame = frame;
    updateMoktoDisplayList(false);
    _isDisplayListDirty = true;
}

int MoktoPlayer::getCurrentFrameByID(int pathID) const {
    const auto* state = stateAt<TimelineState>(pathID);
    // No timeline gives -1, as 0 is a frame that a missing label can lead to.
    return state ? state->currentFrame : -1;
}

int MoktoPlayer::getTotalFramesByID(int pathID) const {
    const auto* state = stateAt<TimelineState>(pathID);
    return state ? state->totalFrames : 0;
}

std::optional<std::string_view> MoktoPlayer::getCurrentFrameLabelByID(int pathID) const {
    const auto* state = stateAt<TimelineState>(pathID);
    // An empty text means that no timeline is there, and no value that the timeline has no label.
    // Otherwise the view points into the state and holds only until its label changes.
    if (!state)
        return "";
    if (!state->hasFrameLabel)
        return std::nullopt;
    return state->currentFrameLabel;
}

bool MoktoPlayer::hasFrameLabelByID(std::string_view label, int pathID) const {
    const auto* state = stateAt<TimelineState>(pathID);
    return state && recordOf(*state).frameOf(label) != 0;
}

void MoktoPlayer::addFrameListenerByID(FrameListener listener, int frame, int pathID) {
    // A frame of a timeline has one listener, so a second replaces the first. Without a timeline
    // at the ID the listener is dropped.
    if (auto* state = stateAt<TimelineState>(pathID))
        state->frameListeners[frame] = std::move(listener);
}

void MoktoPlayer::setCompleteListenerByID(CompleteListener listener, int pathID) {
    if (auto* state = stateAt<TimelineState>(pathID))
        state->completeListener = std::move(listener);
}

void MoktoPlayer::setFramerateByID(int framerate, int pathID) {
    // The length is in milliseconds: a rate of 25 gives 40. A rate of 0 gives an endless frame.
    if (auto* state = stateAt<TimelineState>(pathID))
        state->frameLength = framerate != 0 ? 1000.0 / framerate : std::numeric_limits<double>::infinity();
}

void MoktoPlayer::setLoopingByID(int loopingType, int pathID) {
    if (auto* state = stateAt<TimelineState>(pathID))
        state->loopingType = loopingType;
}

const Matrix* MoktoPlayer::getStateMatrixByID(int pathID) const {
    const State* state = getStateByID(pathID);
    // Points into the state, which goes back to its pool in `destroy`, so it must not be kept
    // beyond that.
    return state ? &state->matrix : nullptr;
}

void MoktoPlayer::setTransformByID(std::shared_ptr<const Matrix> transform, int pathID) {
    if (State* state = getStateByID(pathID)) {
        // The matrix is shared with the caller, not copied. Changing it from outside later does
        // not mark the display list as dirty; setting it again does.
        state->transform = std::move(transform);
        _isDisplayListDirty = true;
    }
}

std::shared_ptr<const Matrix> MoktoPlayer::getTransformByID(int pathID) const {
    const State* state = getStateByID(pathID);
    return state ? state->transform : nullptr;
}

void MoktoPlayer::setOverridePositionByID(std::shared_ptr<const Point> position, int pathID) {
    if (State* state = getStateByID(pathID)) {
        state->overridePosition = std::move(position);
        _isDisplayListDirty = true;
    }
}

std::shared_ptr<const Point> MoktoPlayer::getOverridePositionByID(int pathID) const {
    const State* state = getStateByID(pathID);
    return state ? state->overridePosition : nullptr;
}

void MoktoPlayer::setVisibleByID(bool visible, int pathID) {
    if (State* state = getStateByID(pathID)) {
        state->visible = visible;
        _isDisplayListDirty = true;
    }
}

void MoktoPlayer::setButtonTouchListenerByID(TouchListener listener, int pathID) {
    if (auto* state = stateAt<ButtonState>(pathID))
        state->touchListener = std::move(listener);
}

void MoktoPlayer::enableTouch() {
    // The handler holds `this`, so `destroy` has to disconnect it.
    _touchHandler = graphic->onTouch().add([this](const Touch& touch) { handleTouch(touch); });
}

void MoktoPlayer::disableTouch() {
    _touchHandler.disconnect();
}

void MoktoPlayer::handleTouch(const Touch& touch) {
    if (!touch.isOn(*graphic))
        return;
    // ID 0 stands unless the touched image is found in a slot with a path. The image's own path
    // goes before that of the button.
    int pathID = 0;
    for (const Slot& slot : _images)
        if (slot.image.get() == touch.target)
            pathID = slot.imagePathID != NO_PATH ? slot.imagePathID : std::max(slot.buttonPathID, 0);
    // The text is copied because a listener may destroy the player, and the clip that holds the
    // path may go with it.
    onTouch.dispatch(std::string(_moktoClip->pathLibrary[pathID]), touch);
}

} // namespace qel
