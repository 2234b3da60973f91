/*
 * Keeps a list of children, from back to front, in step with each child's `_parent` pointer:
 * addChildAt and removeChild change both. Drawing hands the transform and alpha down to the
 * children, unless flatten has recorded their quads in a Snapshot, which then replays them. Bounds
 * and hit tests use the live children either way.
 */
#include "platform/display/Sprite.h"

#include "platform/core/Error.h"
#include "platform/render/Quad.h"
#include "platform/render/TexturePage.h"

#include <algorithm>

namespace qel {

/// The quads of a flattened sprite, in its own space.
class Sprite::Snapshot final : public QuadSink {
public:
    void add(const Quad& quad, const Matrix& transform, float alpha) override {
        // Sharing the page goes through the quad's own pointer, so a quad without a page must not
        // come here.
        _pieces.push_back({quad, transform, alpha, quad.page->shared_from_this()});
    }

    void draw(QuadSink& sink, const Matrix& transform, float alpha) const {
        for (const Piece& piece : _pieces)
            sink.add(piece.quad, piece.transform.then(transform), piece.alpha * alpha);
    }

private:
    struct Piece {
        Quad quad;
        Matrix transform;
        float alpha;
        std::shared_ptr<TexturePage> page; // The image that held it may go.
    };

    std::vector<Piece> _pieces;
};

Sprite::Sprite() = default;

Sprite::~Sprite() {
    // Others may still hold a child, whose `_parent` would otherwise point to a destroyed sprite.
    removeChildren();
}

void Sprite::addChildAt(std::shared_ptr<DisplayObject> child, int index) {
    if (!child)
        throw Error("[Sprite.addChild] There is no object to add");
    if (isWithin(*child))
        throw Error("[Sprite.addChild] An object cannot be put inside itself");
    // Comes before the index is clamped, so a move within this sprite counts only the others: in A
    // B C, putting A at 2 gives B C A.
    child->removeFromParent();
    child->_parent = this;
    _children.insert(_children.begin() + std::clamp(index, 0, numChildren()), std::move(child));
}

void Sprite::removeChild(const DisplayObject& child) {
    const int index = childIndex(child);
    if (index < 0)
        return;
    // Kept until the list is whole again, for its destructor may come back to this sprite.
    const std::shared_ptr<DisplayObject> removed = std::move(_children[index]);
    _children.erase(_children.begin() + index);
    removed->_parent = nullptr;
}

void Sprite::removeChildren() {
    while (!_children.empty())
        removeChild(*_children.back());
}

int Sprite::childIndex(const DisplayObject& child) const {
    if (child._parent != this)
        return -1;
    // The parent check guarantees a match, so the search needs no lower limit.
    int index = numChildren() - 1;
    while (_children[index].get() != &child)
        --index;
    return index;
}

void Sprite::flatten() {
    auto snapshot = std::make_unique<Snapshot>();
    // The old snapshot would otherwise be recorded again in place of the children.
    unflatten();
    drawContents(*snapshot, {}, 1);
    _snapshot = std::move(snapshot);
}

void Sprite::unflatten() {
    _snapshot.reset();
}

Rect Sprite::bounds(const Matrix& fromLocal) const {
    // Stays empty until the first child, so the sprite's own origin counts only when it has none.
    std::optional<Rect> all;
    for (const auto& child : _children) {
        const Rect box = child->bounds(child->localToParent().then(fromLocal));
        all = all ? unite(*all, box) : box;
    }
    return all.value_or(boxAround({}, fromLocal));
}

void Sprite::drawContents(QuadSink& sink, const Matrix& transform, float alpha) const {
    if (_snapshot) {
        _snapshot->draw(sink, transform, alpha);
        return;
    }
    for (const auto& child : _children)
        child->draw(sink, transform, alpha);
}

DisplayObject* Sprite::hitTestContents(Point local) {
    // From the top down, so the foremost object gets the hit.
    for (auto child = _children.rbegin(); child != _children.rend(); ++child)
        if (DisplayObject* hit = (*child)->hitTest(local))
            return hit;
    return nullptr;
}

} // namespace qel
