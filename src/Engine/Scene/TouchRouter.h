#pragma once

#include "Engine/Scene/Ref.h"

namespace zorvanek {

/// Delivers touches to the node on which they began, and from there up the tree.
class TouchRouter {
public:
    explicit TouchRouter(Node& root) : _root(root) {}

    /// A move or an end of a finger that is not down is ignored.
    void touch(int id, TouchPhase phase, Point position);
    void wheel(Point position, Point notches);
    void interruptAll();
    /// Lets go of every finger that is down, as no tap.
    void endAll();

private:
    struct Contact {
        Finger finger;
        /// The target and its ancestors as they were when the touch began, so that a board still hears the
        /// end of a touch whose picture it has replaced.
        std::vector<Ref<Node>> path;
        bool interrupted = false;
    };

    std::vector<Ref<Node>> pathAt(Point position) const;
    std::vector<Contact>::iterator find(int id);
    /// Ends the touch where its finger last was, as no tap.
    void letGo(Contact& contact);
    std::vector<Finger> fingersOn(const Node& node) const;
    void deliver(const Contact& contact, TouchPhase phase) const;

    Node& _root;
    std::vector<Contact> _contacts;
};

}  // namespace zorvanek
