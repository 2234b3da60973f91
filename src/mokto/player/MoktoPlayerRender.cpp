// The player's quads, and laying them out.

#include "mokto/player/MoktoPlayer.h"

#include "platform/core/Error.h"
#include "platform/core/Text.h"

#include <algorithm>

namespace qel {

// The length is checked before anything changes, so a throw leaves the old list and quads in use.
// A clip that needs 5 textures refuses a list of 4, naming image 4 as lacking.
void MoktoPlayer::setTextureList(std::shared_ptr<const TextureList> textureList, bool replace) {
    if (!_moktoClip)
        return;
    if (textureList && std::ssize(*textureList) < _moktoClip->texturesNeeded)
        throw Error(concat("its atlas has no image ", _moktoClip->texturesNeeded - 1))
            .inFile(_moktoClip->source);
    _textureList = std::move(textureList);
    // Lets the next `render` through even when no timeline has moved since.
    _doneFirstRender = false;

    if (!replace) {
        if (!_images.empty())
            graphic->removeChildren();
        _images.clear();
    }
    if (!_textureList || _textureList->empty())
        return;

    const int lastImageID = static_cast<int>(_textureList->size()) - 1;
    // With no quads yet, a replace falls through and makes them. The clamp covers a quad whose
    // image ID lies past the end of the new list: ID 1 with a list of one takes texture 0.
    if (replace && !_images.empty()) {
        for (Slot& slot : _images)
            slot.image->setTexture((*_textureList)[std::min(slot.imageID, lastImageID)]);
        return;
    }
    _images.resize(maxImages);
    for (Slot& slot : _images) {
        slot.image = std::make_shared<Image>(nullptr);
        showTexture(slot, std::min(1, lastImageID));
        graphic->addChild(slot.image);
    }
}

void MoktoPlayer::showTexture(Slot& slot, int imageID) {
    slot.imageID = imageID;
    slot.image->setTexture(_textureList->at(imageID));
    slot.image->resizeToTexture();
    slot.image->setName(concat(imageID));
}

void MoktoPlayer::render() {
    if (!_textureList || (onlyRenderWhenDirty && !_isDisplayListDirty && _doneFirstRender))
        return;
    _doneFirstRender = true;
    _currentImage = 0;
    renderTimeline(stateAt<TimelineState>(_moktoClip->root.pathID), Matrix{});
    // Hides what a fuller frame used: after 7 images, a frame of 5 hides slots 5 and 6.
    for (std::size_t unused = _currentImage; unused < _images.size(); ++unused)
        _images[unused].image->setVisible(false);
}

// A listener that renders in the middle of an update can meet instances that have no state yet.
void MoktoPlayer::renderTimeline(TimelineState* state, const Matrix& transform) {
    if (!state)
        return;
    // Stored before the visibility check, so a hidden timeline has a current matrix while its
    // children keep older ones.
    state->matrix = transform;
    if (!state->visible)
        return;

    // Applied from the inside out: a layer at x 10, under a transform that doubles, in a timeline
    // at x 100, lands at 10 * 2 + 100 = 120.
    const Matrix contents = state->transform ? state->transform->then(transform) : transform;
    for (const MoktoLayer& layer : layersOf(*state)) {
        const Matrix placed = layer.matrix.then(contents);
        if (layer.type == MoktoLayer::IMAGE) {
            renderImage(layer, placed, layer.referencable);
        } else if (layer.type == MoktoLayer::TIMELINE) {
            // A key that the map lacks gains a null entry here, which the recursive call ignores.
            State* child =
                layer.referencable ? _moktoDisplayList[layer.pathID] : _moktoDisplayListNonRef[layer.pathID];
            renderTimeline(stateAs<TimelineState>(child), placed);
        } else {
            renderButton(layer, placed);
        }
    }
}

MoktoPlayer::Slot* MoktoPlayer::renderImage(const MoktoLayer& layer, Matrix transform, bool referencable) {
    if (auto* state = referencable ? stateAs<ImageState>(_moktoDisplayList[layer.pathID]) : nullptr) {
        state->matrix = transform;
        // A hidden image takes no slot, and the null tells `renderButton` to attach nothing.
        if (!state->visible)
            return nullptr;
        // Works on the placed result: a transform that doubles moves an image from x 110 to x 220.
        // The override then replaces the position alone, keeping scale and rotation.
        if (state->transform)
            transform = transform.then(*state->transform);
        if (state->overridePosition) {
            transform.tx = state->overridePosition->x;
            transform.ty = state->overridePosition->y;
        }
    }

    // `at` throws when the frame places more images than `maxImages`.
    Slot& slot = _images.at(_currentImage++);
    if (slot.imageID != layer.libraryID)
        showTexture(slot, layer.libraryID);
    Image& image = *slot.image;
    // The quad may have served a button in the last render, whose handler must not answer for the
    // new image. `renderButton` attaches its own after this call, so the order matters.
    if (!_moktoClip->buttonLibrary.empty())
        image.removeListeners();
    image.setTransform(transform);
    image.setPivot(layer.pivotX, layer.pivotY);
    image.setVisible(true);

    if (referencable) {
        slot.imagePathID = layer.pathID;
        _imageLookup[layer.pathID] = slot.image;
    }
    return &slot;
}

void MoktoPlayer::renderButton(const MoktoLayer& layer, Matrix transform) {
    auto* state = layer.referencable ? stateAt<ButtonState>(layer.pathID) : nullptr;
    const MoktoButton& button = _moktoClip->buttonLibrary[layer.libraryID];
    const MoktoLayer* look = &button.upFrameLayer;
    if (state) {
        state->matrix = transform;
        if (!state->visible)
            return;
        if (state->transform)
            transform = transform.then(*state->transform);
        if (state->state() == ButtonState::STATE_OVER)
            look = &button.overFrameLayer;
        else if (state->state() == ButtonState::STATE_DOWN)
            look = &button.downFrameLayer;
    }

    // The cast turns a negative path ID into a huge number, so one comparison rejects both that
    // and an ID past the end.
    const bool hasPath = static_cast<std::size_t>(look->pathID) < _imageLookup.size();
    Slot* slot = renderImage(*look, look->matrix.then(transform), hasPath);
    if (slot && state) {
        state->attach(slot->image);
        slot->buttonPathID = layer.pathID;
    }
}

} // namespace qel
