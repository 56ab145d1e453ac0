#pragma once

#include "Engine/Scene/Node.h"

#include <stdexcept>

namespace zorvanek {

/// Points to a node without owning it, and turns empty the moment that node is disposed. It is the way
/// to remember a child that comes and goes. T may be incomplete wherever a Ref is only held or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T& node) : _node(&node), _anchor(static_cast<Node&>(node).anchor()) {}

    explicit operator bool() const { return _anchor && *_anchor; }
    T* get() const { return *this ? _node : nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const
    {
        if (!*this)
            throw std::logic_error("a disposed node was used");
        return _node;
    }

    /// Disposes the node if it is still there.
    void dispose() const
    {
        if (*this)
            (*_anchor)->dispose();
    }

private:
    T* _node = nullptr;
    std::shared_ptr<Node*> _anchor;
};

}  // namespace zorvanek
