/*
 * Turns pointer reports into touches and draws both trees into a list. Each report becomes a
 * phase; touch settles the target, and tell passes the touch from an object up through its
 * ancestors.
 */
#include "platform/display/Stage.h"

#include "platform/render/DrawList.h"

#include <utility>

namespace qel {

void Stage::pointerMove(Point position) {
    if (!_pressed)
        touch(TouchPhase::Hover, position);
    else
        touch(position == _pointer ? TouchPhase::Rest : TouchPhase::Move, position);
}

void Stage::pointerDown(Point position) {
    _pressed = true;
    touch(TouchPhase::Begin, position);
}

void Stage::pointerUp(Point position) {
    // An end without a begin counts as a mere move.
    if (std::exchange(_pressed, false))
        touch(TouchPhase::End, position);
    else
        pointerMove(position);
}

void Stage::touch(TouchPhase phase, Point position) {
    _pointer = position;
    const std::shared_ptr<DisplayObject> previous = _target.lock();
    std::shared_ptr<DisplayObject> target = previous;
    // Only these phases look for a target, so a drag and its end stay with the object that was
    // pressed, wherever the pointer goes. If that object is gone, nobody is told.
    if (phase == TouchPhase::Hover || phase == TouchPhase::Begin) {
        DisplayObject* hit = _gpuRoot->hitTest(position);
        target = hit ? hit->shared_from_this() : nullptr;
        _target = target;
    }

    const Touch touch{phase, position, target.get()};
    // The object that lost the pointer hears first. Going from A to B in one sprite, A is told
    // here, then B and the sprite below, once each.
    if (previous != target)
        tell(previous, touch, target.get());
    tell(target, touch, nullptr);
}

void Stage::tell(std::shared_ptr<DisplayObject> object, const Touch& touch, const DisplayObject* toldLater) {
    // Each object is held while it listens, and its parent is found first: a listener may take the tree
    // apart.
    while (object && !(toldLater && toldLater->isWithin(*object))) {
        std::shared_ptr<DisplayObject> parent =
            object->parent() ? object->parent()->weak_from_this().lock() : nullptr;
        if (object->_extras)
            object->_extras->onTouch.dispatch(touch);
        object = std::move(parent);
    }
}

void Stage::draw(DrawList& list) const {
    list.begin(_width, _height, background);
    _gpuRoot->draw(list);
    _classicRoot->draw(list);
    list.end();
}

} // namespace qel
