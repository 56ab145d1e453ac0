/*
 * Keeps the display tree and carries placement, drawing, hit tests and disposal through it. A
 * parent owns its children, and transforms, tint and alpha combine on the way down. Disposal has
 * two stages: a node and its descendants are first retired, which ends callbacks and empties
 * references, and the stage destroys them at the end of the frame. Frame handlers and tweens are
 * registered with the current stage.
 */
#include "Engine/Scene/Node.h"

#include "Engine/Graphics/DrawList.h"
#include "Engine/Scene/Stage.h"

#include <cmath>

namespace zorvanek {
namespace {

std::size_t nodesAlive = 0;

}  // namespace

Node::Node()
{
    ++nodesAlive;
}

Node::~Node()
{
    // Covers a node destroyed without dispose(), so that its anchor is cleared before the memory
    // goes.
    retire();
    --nodesAlive;
}

std::size_t Node::liveCount()
{
    return nodesAlive;
}

void Node::addChild(Node& child)
{
    addChildAt(child, _children.size());
}

// The index counts after the child has left its old place. With children A, B, C, moving A to 2
// leaves B, C and gives B, C, A. Raising A through addChild passes 3, which insert() lowers to 2.
void Node::addChildAt(Node& child, std::size_t index)
{
    if (child.disposed())
        return;
    if (!child._parent || child.contains(*this))
        throw std::logic_error("only a node with a parent can be moved, and not into itself");
    insert(child.takeFromParent(), index);
}

void Node::insert(std::unique_ptr<Node> child, std::size_t index)
{
    // A screen may close itself before its constructor returns.
    if (child->disposed())
        return Stage::current().destroyAtEndOfFrame(std::move(child));
    // Keeps the rule that everything below a disposed node is disposed too.
    if (disposed())
        child->retire();
    child->_parent = this;
    _children.insert(_children.begin() + std::min(index, _children.size()), std::move(child));
}

std::unique_ptr<Node> Node::takeFromParent()
{
    auto& siblings = std::exchange(_parent, nullptr)->_children;
    // From the top, where the nodes that come and go are.
    const auto place = std::find_if(siblings.rbegin(), siblings.rend(),
                                    [this](const auto& sibling) { return sibling.get() == this; });
    std::unique_ptr<Node> self = std::move(*place);
    // A reverse iterator's base lies one past its element, so stepping on first makes the base
    // point at the element itself.
    siblings.erase(std::next(place).base());
    return self;
}

void Node::dispose()
{
    if (disposed())
        return;
    // Retiring comes first, while the subtree is still whole. A node without a parent is only
    // retired, as its owner is elsewhere.
    retire();
    if (_parent)
        Stage::current().destroyAtEndOfFrame(takeFromParent());
}

void Node::disposeChildren()
{
    // Each dispose() takes the last child off the list. The check on this node matters if a
    // handler disposes it midway: its children are then retired, their dispose() returns at once,
    // and the list would never shrink.
    while (!disposed() && !_children.empty())
        _children.back()->dispose();
}

void Node::retire()
{
    if (disposed())
        return;
    endLifetime();
    _touched.disconnectAll();
    _wheeled.disconnectAll();
    if (_anchor)
        *_anchor = nullptr;
    for (const auto& child : _children)
        child->retire();
}

const std::shared_ptr<Node*>& Node::anchor()
{
    // Made on first demand. A disposed node that never had one returns null, which a Ref treats as
    // empty.
    if (!_anchor && !disposed())
        _anchor = std::make_shared<Node*>(this);
    return _anchor;
}

bool Node::contains(const Node& other) const
{
    for (const Node* node = &other; node; node = node->_parent)
        if (node == this)
            return true;
    return false;
}

bool Node::drawnBefore(const Node& other) const
{
    if (contains(other) || other.contains(*this))
        return contains(other);
    // Climbs to the child of the nearest common ancestor. Whichever comes first among that
    // ancestor's children, this branch or the one holding the other node, is drawn first.
    const Node* branch = this;
    while (!branch->parent()->contains(other))
        branch = branch->parent();
    for (const auto& sibling : branch->parent()->children())
        if (sibling.get() == branch || sibling->contains(other))
            return sibling.get() == branch;
    return false;
}

bool Node::onStage() const
{
    return Stage::current().root().contains(*this);
}

void Node::centerAt(Point center)
{
    _pivot = localBounds().center();
    _position = center;
}

void Node::setWidth(double width)
{
    // Measuring at scale 1 gives the natural width and lets a node recover from scale 0. A natural
    // width of 100 and a request for 250 give a scale of 2.5; content without width stays at 1.
    _scale.x = 1;
    if (const double natural = this->width(); natural > 0)
        _scale.x = width / natural;
}

void Node::setHeight(double height)
{
    _scale.y = 1;
    if (const double natural = this->height(); natural > 0)
        _scale.y = height / natural;
}

void Node::setSize(Point size)
{
    setWidth(size.x);
    setHeight(size.y);
}

void Node::setAlpha(double alpha)
{
    _alpha = std::clamp(alpha, 0.0, 1.0);
}

Transform Node::transform() const
{
    const double cos = _rotation == 0 ? 1 : std::cos(_rotation);
    const double sin = _rotation == 0 ? 0 : std::sin(_rotation);
    Transform result{cos * _scale.x, sin * _scale.x, -sin * _scale.y, cos * _scale.y};
    // Shifts the result so that the pivot lands on the position. With pivot (10, 0), scale 2, no
    // rotation and position (100, 50), the pivot maps to (20, 0), so the origin becomes (80, 50).
    const Point origin = _position - result.apply(_pivot);
    result.tx = origin.x;
    result.ty = origin.y;
    return result;
}

Transform Node::stageTransform() const
{
    return _parent ? _parent->stageTransform() * transform() : transform();
}

// The given transform already includes this node's own. Each rectangle is mapped straight to the
// target space before the union, since boxing a rotated box again at every level would enlarge it.
Rect Node::boundsUnder(const Transform& toTarget) const
{
    std::optional<Rect> box = contentRect();
    if (box)
        box = toTarget.apply(*box);
    for (const auto& child : _children) {
        const Rect childBox = child->boundsUnder(toTarget * child->transform());
        box = box ? box->united(childBox) : childBox;
    }
    if (!box)
        return toTarget.apply(Rect());
    return _clipRect ? box->intersected(toTarget.apply(*_clipRect)) : *box;
}

void Node::draw(DrawList& list, const DrawState& inherited) const
{
    if (!_visible || _alpha == 0)
        return;
    DrawState state = inherited;
    state.transform = inherited.transform * transform();
    state.tint = multiply(inherited.tint, _tint);
    state.alpha *= _alpha;
    if (_clipRect)
        state.clip = state.clip.intersected(state.transform.apply(*_clipRect));

    drawContent(list, state);
    for (const auto& child : _children)
        child->draw(list, state);
}

Node* Node::hitTest(Point inParent)
{
    const Transform toParent = transform();
    // A scale of 0 cannot be undone, so such a node has no local point to test.
    if (!_visible || !_touchable || !toParent.invertible())
        return nullptr;
    const Point local = toParent.inverted().apply(inParent);
    if (_clipRect && !_clipRect->contains(local))
        return nullptr;
    // Children are tried from the last drawn to the first, and the node's own rectangle after them
    // because it lies beneath.
    for (auto child = _children.rbegin(); child != _children.rend(); ++child)
        if (Node* hit = (*child)->hitTest(local))
            return hit;
    const std::optional<Rect> content = contentRect();
    return content && content->contains(local) ? this : nullptr;
}

Handle Node::onFrame(Action action)
{
    return Stage::current().frameHandlers().add(*this, [this, action = std::move(action)] {
        // Off the stage the handler is skipped but stays registered, so it resumes if the node is
        // put back.
        if (onStage())
            action();
        return true;
    });
}

Handle Node::tween(Seconds duration, const TweenTo& goal, Action done)
{
    struct Start {
        Point position;
        Point scale;
        double rotation;
        double alpha;
    };
    auto step = [this, goal, start = std::optional<Start>()](double progress) mutable {
        if (!start)
            start = {_position, _scale, _rotation, _alpha};
        const auto move = [share = eased(goal.ease, progress)](double& value, double from,
                                                               const std::optional<double>& to) {
            // Values without a goal are not written, so tweens on different properties can run
            // side by side.
            if (to)
                value = std::lerp(from, *to, share);
        };
        move(_position.x, start->position.x, goal.x);
        move(_position.y, start->position.y, goal.y);
        // A goal for one axis wins over the common one: scale 2 with scaleX 3 ends at (3, 2).
        move(_scale.x, start->scale.x, goal.scaleX ? goal.scaleX : goal.scale);
        move(_scale.y, start->scale.y, goal.scaleY ? goal.scaleY : goal.scale);
        move(_rotation, start->rotation, goal.rotation);
        move(_alpha, start->alpha, goal.alpha);
        // The interpolation writes the field directly, so this brings it back within 0 to 1.
        setAlpha(_alpha);
    };
    return animate(duration, step, std::move(done));
}

}  // namespace zorvanek
