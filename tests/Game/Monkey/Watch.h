#pragma once

#include "Engine/Graphics/DrawList.h"
#include "Engine/Scene/Ref.h"

#include <set>
#include <string>

namespace zorvanek {
class MatchView;
}

namespace zorvanek::test {

/// The node's class, without its namespace.
const std::string& typeNameOf(const Node& node);

/// What must hold whatever the player does. A breach throws std::runtime_error.
class Watch {
public:
    /// The classes of all nodes that have been visible, and of those among them that are screens.
    const std::set<std::string>& seen() const { return _seen; }
    const std::set<std::string>& screensSeen() const { return _screensSeen; }

    /// Once a frame: exactly one top-level screen is open, and no window is buried under it.
    void checkTopLevel(const Node& main);
    /// Nothing is open twice, an idle board shows its match, turns end, and the tree is of a sane size.
    void checkTree(Node& main);
    /// Builds the draw list, which is also when texts get their textures.
    void checkDrawing();
    /// At the bare main menu: no more is held than on the first visit.
    void checkNothingIsLeft();
    /// The application has been started anew.
    void forgetLaunch();

    /// The open screens, as an indented list.
    static std::string describe(const Node& node, const std::string& indent = "  ");

private:
    struct Held {
        std::size_t nodes;
        std::size_t textureBytes;
    };

    struct Turn {
        Ref<Node> view;
        std::size_t number = 0;
        long since = 0;
    };

    void visit(Node& node);
    void checkMatch(MatchView& view);

    std::set<std::string> _seen;
    std::set<std::string> _screensSeen;
    long _frame = 0;
    Turn _turn;
    int _framesWithoutScreen = 0;
    int _framesWithSeveral = 0;
    std::optional<Held> _heldAtFirst;
    DrawList _drawList;
};

}  // namespace zorvanek::test
