/*
 * Keeps a contact for each finger that is down, with the path from the node it hit up to the root
 * fixed when the touch begins, and sends later moves and the end along that path wherever the
 * finger goes. Ends forced from here take the same route as real ones, but are marked interrupted
 * first. A wheel turn leaves no contact behind, so its path is found afresh.
 */
#include "Engine/Scene/TouchRouter.h"

namespace zorvanek {

void TouchRouter::touch(int id, TouchPhase phase, Point position)
{
    if (phase == TouchPhase::Began) {
        // An end can get lost, for one when the window is minimised in mid-drag.
        if (const auto stale = find(id); stale != _contacts.end())
            letGo(*stale);
        _contacts.push_back({{id, position, position, position}, pathAt(position)});
    }
    const auto contact = find(id);
    if (contact == _contacts.end())
        return;
    // A list must know that it was dragged before its item hears the end.
    if (phase == TouchPhase::Ended && position != contact->finger.position)
        touch(id, TouchPhase::Moved, position);

    // Only the finger of this event may show a step: if finger 1 goes from x 10 to 14 while finger
    // 2 rests, finger 1 has previous 10 and position 14, and finger 2 has both equal.
    for (Contact& other : _contacts)
        other.finger.previous = other.finger.position;
    contact->finger.position = position;
    deliver(*contact, phase);
    if (phase == TouchPhase::Ended)
        _contacts.erase(contact);
}

void TouchRouter::wheel(Point position, Point notches)
{
    Wheel wheel{notches};
    for (const Ref<Node>& node : pathAt(position))
        if (node && !wheel.taken)
            node->_wheeled.emit(wheel);
}

void TouchRouter::interruptAll()
{
    for (Contact& contact : _contacts)
        contact.interrupted = true;
}

void TouchRouter::endAll()
{
    // Letting go erases the contact, so the front is read anew until none is left.
    while (!_contacts.empty())
        letGo(_contacts.front());
}

void TouchRouter::letGo(Contact& contact)
{
    contact.interrupted = true;
    touch(contact.finger.id, TouchPhase::Ended, contact.finger.position);
}

std::vector<Ref<Node>> TouchRouter::pathAt(Point position) const
{
    std::vector<Ref<Node>> path;
    Node* hit = _root.hitTest(position);
    for (Node* node = hit ? hit : &_root; node; node = node->parent())
        path.emplace_back(*node);
    return path;
}

std::vector<TouchRouter::Contact>::iterator TouchRouter::find(int id)
{
    return std::ranges::find(_contacts, id, [](const Contact& contact) { return contact.finger.id; });
}

std::vector<Finger> TouchRouter::fingersOn(const Node& node) const
{
    std::vector<Finger> fingers;
    for (const Contact& contact : _contacts)
        if (std::ranges::find(contact.path, &node, &Ref<Node>::get) != contact.path.end())
            fingers.push_back(contact.finger);
    return fingers;
}

void TouchRouter::deliver(const Contact& contact, TouchPhase phase) const
{
    // Both are read first: a tap that opens a window or hides a screen is still a tap further up.
    const bool covered = contact.interrupted;
    const auto isHidden = [](const Ref<Node>& node) { return node && !node->visible(); };
    // The search runs from the root down, and base() is the entry just above the hidden node it
    // finds. With the path button, window, screen, root and only the window hidden, button and
    // window count as covered, screen and root do not; with nothing hidden it is begin().
    const auto firstShown = std::find_if(contact.path.rbegin(), contact.path.rend(), isHidden).base();

    Node* target = nullptr;
    for (auto step = contact.path.begin(); step != contact.path.end(); ++step) {
        const Ref<Node>& node = *step;
        if (!node)
            continue;
        if (!target)
            target = node.get();
        if (node->listensToTouch()) {
            const std::vector<Finger> fingers = fingersOn(*node);
            node->_touched.emit({contact.finger, phase, target, fingers, covered || step < firstShown});
        }
    }
}

}  // namespace zorvanek
