// Playback, and keeping the states in step with the frames being shown.

#include "mokto/player/MoktoPlayer.h"

namespace qel {

void MoktoPlayer::update(double timeStep) {
    _isDisplayListDirty = false;
    if (!enabled)
        return;
    for (TimelineState* state = _timelineStatesList; state; state = state->next) {
        if (!state->isPlaying)
            continue;
        state->accumulator += timeStep;
        // The surplus is carried over, not dropped: at 40 ms a frame, a step of 100 advances one
        // frame and leaves 60, so the next update advances again however short its step.
        if (state->accumulator <= state->frameLength)
            continue;
        state->accumulator -= state->frameLength;
        _isDisplayListDirty = true;
        // The player and this state may be gone, so nothing more is read.
        if (!callListeners(*state, state->advance()))
            return;
    }
    // Left until the walk is over, because the sweep hands states back to the pool and the loop
    // above still needs their `next`.
    updateMoktoDisplayList(true);
}

/// Answers false if a listener has ended the player. Listeners are not called where they are kept, since
/// they may replace themselves.
bool MoktoPlayer::callListeners(TimelineState& state, bool completed) {
    if (completed && state.completeListener) {
        // A copy of the pointer, since `_live` itself goes with the player.
        const auto live = _live;
        CompleteListener{state.completeListener}();
        if (!*live)
            return false;
    }
    // Looked up after the complete listener, so a frame that it changed counts.
    const auto found = state.frameListeners.find(state.currentFrame);
    if (found != state.frameListeners.end() && found->second) {
        const auto live = _live;
        // Keeps the path string alive if the listener ends the player.
        const auto clip = _moktoClip;
        std::exchange(found->second, nullptr)(clip->pathLibrary[state.pathID]);
        if (!*live)
            return false;
        found->second = nullptr;
    }
    return true;
}

template <class Kind>
Kind& MoktoPlayer::addState(State*& entry, Kind*& list, int libraryID, int pathID) {
    Kind* state = Kind::getFromPool();
    state->libraryID = libraryID;
    state->pathID = pathID;
    // At the head, behind a walk already under way in `update`, so a new timeline first gets time
    // in the next update.
    state->next = std::exchange(list, state);
    entry = state;
    return *state;
}

template <class Kind>
void MoktoPlayer::sweep(Kind*& list) {
    Kind** link = &list;
    while (Kind* state = *link) {
        // Survivors lose their mark here and must be reached again before the next sweep.
        if (std::exchange(state->isActive, false)) {
            link = &state->next;
            continue;
        }
        // Another state may have taken the entry since. Keys stay in the map, to save allocating them again.
        if (getStateByID(state->pathID) == state)
            _moktoDisplayList[state->pathID] = nullptr;
        else if (const auto entry = _moktoDisplayListNonRef.find(state->pathID);
                 entry != _moktoDisplayListNonRef.end() && entry->second == state)
            entry->second = nullptr;
        *link = state->next;
        Kind::returnToPool(state);
    }
}

void MoktoPlayer::updateMoktoDisplayList(bool trim) {
    if (!_moktoClip)
        return;
    updateTimelineState(_moktoClip->root.libraryID, _moktoClip->root.pathID, true);
    // Without `trim`, states are only added or marked, so an instance that has left stays until a
    // sweep finds it unmarked.
    if (trim) {
        sweep(_timelineStatesList);
        sweep(_imageStatesList);
        sweep(_buttonStatesList);
    }
}

void MoktoPlayer::updateTimelineState(int timelineID, int pathID, bool referencable) {
    State*& entry = referencable ? _moktoDisplayList[pathID] : _moktoDisplayListNonRef[pathID];
    auto* state = stateAs<TimelineState>(entry);
    if (!state) {
        state = &addState(entry, _timelineStatesList, timelineID, pathID);
        state->currentFrame = 1;
        state->totalFrames = recordOf(*state).framesNum;
        state->setPlaying(true);
    } else if (state->libraryID != timelineID) {
        state->libraryID = timelineID;
        state->totalFrames = recordOf(*state).framesNum;
        // With the reset off, a frame within the new length stays and a later one wraps: frame 12
        // in a timeline of 5 becomes (12 - 1) % 5 + 1 = 2.
        if (resetTimelineOnSwitch)
            state->currentFrame = 1;
        else if (state->currentFrame > state->totalFrames)
            state->currentFrame = (state->currentFrame - 1) % state->totalFrames + 1;
    }
    state->isActive = true;

    for (const MoktoLayer& layer : layersOf(*state)) {
        if (layer.type == MoktoLayer::TIMELINE) {
            updateTimelineState(layer.libraryID, layer.pathID, layer.referencable);
        } else if (layer.referencable) {
            State*& child = _moktoDisplayList[layer.pathID];
            // A kept state may hold the library ID of an earlier image or button; rendering reads
            // the layer's instead. A state of another kind loses the entry but stays in its own
            // list until swept.
            if (child && child->type == layer.type)
                child->isActive = true;
            else if (layer.type == MoktoLayer::IMAGE)
                addState(child, _imageStatesList, layer.libraryID, layer.pathID);
            else
                addState(child, _buttonStatesList, layer.libraryID, layer.pathID).path =
                    _moktoClip->pathLibrary[layer.pathID];
        }
    }
}

} // namespace qel
