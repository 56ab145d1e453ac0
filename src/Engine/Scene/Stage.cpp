/*
 * Owns the root of the display tree and drives it frame by frame. Only one stage may exist at a
 * time, and nodes and actors reach it through current(). Input is passed on to the touch router or
 * the focused keyboard target, and disposed nodes wait here until no handler of the frame is
 * running.
 */
#include "Engine/Scene/Stage.h"

#include "Engine/Graphics/Bitmap.h"
#include "Engine/Graphics/DrawList.h"

namespace zorvanek {
namespace {

Stage* currentStage = nullptr;

}  // namespace

Stage::Stage(Point size, Color background, Camera camera)
    : _size(size), _background(background), _camera(std::move(camera))
{
    if (currentStage)
        throw std::logic_error("there is a stage already");
    currentStage = this;
}

Stage::~Stage()
{
    // Must precede clearing the pointer, because disposing a node calls current().
    _root.disposeChildren();
    destroyDisposed();
    currentStage = nullptr;
}

Stage& Stage::current()
{
    if (!currentStage)
        throw std::logic_error("there is no stage");
    return *currentStage;
}

void Stage::step()
{
    // Frame handlers run before timed tasks, and destruction comes last so that nodes disposed by
    // either outlive the frame's callbacks.
    _frameHandlers.advance();
    _scheduler.advance();
    destroyDisposed();
}

void Stage::draw(DrawList& list) const
{
    list.reset(_size, _background);
    _root.draw(list, {.clip = {Point(), _size}});
}

Bitmap Stage::screenshot() const
{
    DrawList list;
    draw(list);
    return _camera(list);
}

void Stage::touch(int id, TouchPhase phase, Point position)
{
    if (phase == TouchPhase::Began && _focus) {
        // A touch outside the focused node takes the focus away before any listener hears of it.
        const Node* hit = _root.hitTest(position);
        if (!hit || !_focus->contains(*hit))
            clearFocus();
    }
    _touches.touch(id, phase, position);
}

void Stage::enterText(std::string_view utf8)
{
    if (_focus)
        _keyboardTarget->textEntered(utf8);
}

void Stage::pressKey(Key key)
{
    if (_focus)
        _keyboardTarget->keyPressed(key);
}

void Stage::setFocus(Node& node, KeyboardTarget& target)
{
    if (focus() != &node)
        clearFocus();
    _focus = node;
    _keyboardTarget = &target;
}

void Stage::clearFocus()
{
    // The focus is emptied before the call, so clearing it again from within focusLost() does
    // nothing.
    if (std::exchange(_focus, {}))
        _keyboardTarget->focusLost();
}

void Stage::destroyAtEndOfFrame(std::unique_ptr<Node> node)
{
    _disposed.push_back(std::move(node));
}

void Stage::destroyDisposed()
{
    // A destructor may dispose further nodes.
    while (!_disposed.empty())
        std::exchange(_disposed, {}).clear();
}

}  // namespace zorvanek
