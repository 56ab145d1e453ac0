#pragma once

#include "Engine/Geometry.h"
#include "Engine/Graphics/Color.h"
#include "Engine/Scene/Actor.h"
#include "Engine/Scene/Easing.h"
#include "Engine/Scene/Signal.h"

#include <optional>
#include <vector>

namespace zorvanek {

class DrawList;
struct DrawState;

/// The values that a tween ends on; what is left out stays as it is.
struct TweenTo {
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> scale;
    std::optional<double> scaleX;
    std::optional<double> scaleY;
    std::optional<double> rotation;
    std::optional<double> alpha;
    Ease ease = Ease::Linear;
};

/// A member of the display tree; by itself a plain container. A parent owns its children and draws them
/// in order, the last on top.
class Node : public Actor {
public:
    Node();
    ~Node() override;

    // The tree

    /// Makes a child on top of the others.
    template <class T = Node, class... Arguments>
    T& add(Arguments&&... arguments)
    {
        return adopt(std::make_unique<T>(std::forward<Arguments>(arguments)...));
    }

    template <class T>
    T& adopt(std::unique_ptr<T> child)
    {
        T& adopted = *child;
        insert(std::move(child), _children.size());
        return adopted;
    }

    /// Moves here a node that has a parent; a child added again is raised to the top.
    void addChild(Node& child);
    /// Likewise, to a place in the drawing order; 0 is the bottom.
    void addChildAt(Node& child, std::size_t index);

    /// Takes this node out of the tree now and destroys it at the end of the frame, so it may be called
    /// from the node's own handlers. Neither it nor its descendants get any further callback.
    void dispose();
    void disposeChildren();
    bool disposed() const { return lifetimeEnded(); }

    Node* parent() const { return _parent; }
    const std::vector<std::unique_ptr<Node>>& children() const { return _children; }
    /// Whether `other` is this node or lies inside it.
    bool contains(const Node& other) const;
    /// Whether this node is drawn before `other`, which then lies over it: a parent comes before its
    /// children, and a child before its later siblings and all that they hold. Both must share a root.
    bool drawnBefore(const Node& other) const;
    bool onStage() const;

    // Placement, in the parent's space

    Point position() const { return _position; }
    double x() const { return _position.x; }
    double y() const { return _position.y; }
    void setPosition(Point position) { _position = position; }
    void setX(double x) { _position.x = x; }
    void setY(double y) { _position.y = y; }

    double scaleX() const { return _scale.x; }
    double scaleY() const { return _scale.y; }
    void setScale(double scale) { _scale = {scale, scale}; }

    /// Radians, clockwise.
    double rotation() const { return _rotation; }
    void setRotation(double radians) { _rotation = radians; }

    /// The point, in unscaled local units, that stands at position() and about which the node turns.
    Point pivot() const { return _pivot; }
    void setPivot(Point pivot) { _pivot = pivot; }
    /// Puts the pivot in the middle of the present content, and that middle at `center`.
    void centerAt(Point center = {});

    /// The transformed box in the parent's space. It includes invisible children, ends at the clip
    /// rectangle, and is a point for an empty container.
    Rect bounds() const { return boundsUnder(transform()); }
    Rect localBounds() const { return boundsUnder({}); }
    Rect stageBounds() const { return boundsUnder(stageTransform()); }
    double width() const { return bounds().width; }
    double height() const { return bounds().height; }
    Point size() const { return bounds().size(); }
    /// These rescale, also from 0. Nodes that have a size of their own resize instead.
    virtual void setWidth(double width);
    virtual void setHeight(double height);
    void setSize(Point size);

    Transform transform() const;
    Transform stageTransform() const;
    Point localToStage(Point local) const { return stageTransform().apply(local); }
    Point stageToLocal(Point onStage) const { return stageTransform().inverted().apply(onStage); }

    // Look

    /// Kept within 0 to 1; it multiplies down the tree, as the tint does.
    double alpha() const { return _alpha; }
    void setAlpha(double alpha);
    Color tint() const { return _tint; }
    void setTint(Color tint) { _tint = tint; }
    bool visible() const { return _visible; }
    void setVisible(bool visible) { _visible = visible; }
    /// In local units; what lies outside is neither drawn nor touched.
    const std::optional<Rect>& clipRect() const { return _clipRect; }
    void setClipRect(const std::optional<Rect>& rect) { _clipRect = rect; }

    /// True while the node fades itself in or out and takes no input.
    virtual bool fading() const { return false; }

    void draw(DrawList& list, const DrawState& inherited) const;

    // Touch

    bool touchable() const { return _touchable; }
    void setTouchable(bool touchable) { _touchable = touchable; }
    bool listensToTouch() const { return _touched.connected(); }
    /// The topmost touchable rectangle, however transparent, at a point in the parent's space.
    Node* hitTest(Point inParent);

    // Time

    /// Runs `action` every frame on which this node is on the stage, hidden or not.
    Handle onFrame(Action action);
    /// Moves from the values that the node has when the tween first runs, on the stage or off it.
    Handle tween(Seconds duration, const TweenTo& goal, Action done = {});

    /// How many nodes exist, for finding leaks.
    static std::size_t liveCount();

protected:
    /// The node's own rectangle in local units, which is what a touch hits; a container has none.
    virtual std::optional<Rect> contentRect() const { return std::nullopt; }
    /// Draws what lies beneath the children.
    virtual void drawContent(DrawList& /*list*/, const DrawState& /*state*/) const {}

private:
    friend class Actor;
    friend class TouchRouter;
    template <class>
    friend class Ref;

    void insert(std::unique_ptr<Node> child, std::size_t index);
    std::unique_ptr<Node> takeFromParent();
    void retire();
    Rect boundsUnder(const Transform& toTarget) const;
    /// Shared with every Ref to this node, and cleared when it is disposed.
    const std::shared_ptr<Node*>& anchor();

    Node* _parent = nullptr;
    Point _position;
    Point _scale{1, 1};
    Point _pivot;
    double _rotation = 0;
    double _alpha = 1;
    Color _tint = WHITE;
    bool _visible = true;
    bool _touchable = true;
    std::optional<Rect> _clipRect;
    std::shared_ptr<Node*> _anchor;
    Signal<const Touch&> _touched;
    Signal<Wheel&> _wheeled;
    std::vector<std::unique_ptr<Node>> _children;
};

}  // namespace zorvanek
