/*
 * Walks the scene tree by class name and holds what it finds against limits on nodes, textures and
 * time. checkTopLevel advances the frame count from which checkTree times turns, so turns age only
 * while both are called. The first checkNothingIsLeft sets the baseline for its later calls and
 * for the texture limit in checkDrawing.
 */
#include "Game/Monkey/Watch.h"

#include "Engine/Graphics/TexturePage.h"
#include "Engine/Scene/Stage.h"
#include "Game/Core/MatchView.h"
#include "Game/Core/Replay.h"
#include "Game/Utils/KX_Window.h"
#include "drive/StageSearch.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <cmath>
#include <unordered_map>

namespace zorvanek::test {
namespace {

const std::set<std::string> TOP_LEVEL{
    "LoadingScreen",   "SplashScreens", "MainMenu",   "GameSetup",         "GameManager",         "Campaign",
    "TutorialManager", "MapEditor",     "OnlinePlay", "OnlineGameManager", "InviteNoLongerExists"};
/// Lines of text, of which a screen may have several.
const std::set<std::string> MAY_BE_SEVERAL{"TutorialText"};

/// Longer than any fade, and than several in a row.
constexpr int LONGEST_FADE_IN_FRAMES = 30;
constexpr int LONGEST_OVERLAP_IN_FRAMES = 300;
constexpr int LONGEST_TURN_IN_FRAMES = 1800;

// Some times what the fullest screen needs.
constexpr std::size_t MOST_NODES = 15'000;
constexpr std::size_t MOST_TEXTURE_BYTES_GAINED = 32 << 20;
/// The backdrop's layers come and go.
constexpr std::size_t SPARE_NODES = 2;

bool isScreen(const Node& node)
{
    return dynamic_cast<const KX_UI*>(&node) || dynamic_cast<const Replay*>(&node);
}

bool isClosing(const Node& node)
{
    const auto* screen = dynamic_cast<const KX_UI*>(&node);
    return screen && screen->closing();
}

bool isModal(const Node& node)
{
    return dynamic_cast<const KX_Window*>(&node) || typeNameOf(node) == "Credits";
}

}  // namespace

const std::string& typeNameOf(const Node& node)
{
    static std::unordered_map<const std::type_info*, std::string> names;
    // Each class is demangled once: "zorvanek::MainMenu" loses its first ten characters and
    // becomes "MainMenu". Without a colon, npos + 1 wraps to 0 and nothing is erased. References
    // into the map outlive a rehash, so callers may keep them.
    std::string& name = names[&typeid(node)];
    if (name.empty()) {
        const std::unique_ptr<char, void (*)(void*)> whole(
            abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
        name = whole.get();
        name.erase(0, name.rfind(':') + 1);
    }
    return name;
}

void Watch::checkTopLevel(const Node& main)
{
    ++_frame;
    int open = 0;
    int closing = 0;
    const Node* window = nullptr;
    for (const auto& child : main.children()) {
        const std::string& type = typeNameOf(*child);
        if (!TOP_LEVEL.contains(type)) {
            // Only a window that comes before the open screen among the children counts as buried;
            // one that is closing is ignored.
            if (isModal(*child) && !isClosing(*child))
                window = child.get();
        } else if (isClosing(*child)) {
            ++closing;
        } else if (++open > 1) {
            throw std::runtime_error("two top-level screens are open");
        } else if (window) {
            throw std::runtime_error(fmt::format("{} is buried under {}", typeNameOf(*window), type));
        }
    }
    _framesWithoutScreen = open == 0 ? _framesWithoutScreen + 1 : 0;
    _framesWithSeveral = open + closing > 1 ? _framesWithSeveral + 1 : 0;
    // With no screen at all this throws at once. With only closing ones, 30 frames in a row pass
    // and the 31st throws.
    if (open + closing == 0 || _framesWithoutScreen > LONGEST_FADE_IN_FRAMES)
        throw std::runtime_error("the stage has no screen");
    if (_framesWithSeveral > LONGEST_OVERLAP_IN_FRAMES)
        throw std::runtime_error("a screen that has been left does not go");
}

void Watch::checkTree(Node& main)
{
    visit(main);
    if (Node::liveCount() > MOST_NODES)
        throw std::runtime_error(fmt::format("there are {} nodes", Node::liveCount()));
}

void Watch::visit(Node& node)
{
    const std::string& type = typeNameOf(node);
    if (type == "MatchView")
        checkMatch(dynamic_cast<MatchView&>(node));
    _seen.insert(type);

    // The set is made anew for each parent, so only siblings of one class count as open twice.
    std::set<std::string_view> openHere;
    for (const auto& child : node.children()) {
        if (!child->visible() || child->children().empty())
            continue;
        if (isScreen(*child) && !isClosing(*child)) {
            // The name lives in _screensSeen, which never drops an entry, so the views in openHere
            // stay valid.
            const std::string& name = *_screensSeen.insert(typeNameOf(*child)).first;
            if (!openHere.insert(name).second && !MAY_BE_SEVERAL.contains(name))
                throw std::runtime_error(name + " is open twice");
        }
        visit(*child);
    }
}

void Watch::checkMatch(MatchView& view)
{
    const Match& match = view.match();
    // During a move the two boards may differ, so they are compared only when it is over.
    if (!view.moveUnderway() && view.board().board() != match.board())
        throw std::runtime_error("the board does not show its match");

    const bool replaying = drive::findNode<Replay>(view) != nullptr;
    // A person may think for as long as they like, so the clock runs only for a move or for a
    // computer's turn in an unfinished match that is not replayed.
    const bool goesOnByItself =
        view.moveUnderway() || (match.currentSeat().computer && !match.result() && !replaying);
    // Another view or a longer turn list starts the clock again. Begun at frame 100, a turn may
    // last until frame 1900.
    if (!goesOnByItself || _turn.view.get() != &view || _turn.number != match.turnList().size())
        _turn = {view, match.turnList().size(), _frame};
    if (_frame - _turn.since > LONGEST_TURN_IN_FRAMES)
        throw std::runtime_error("a turn does not end");
}

void Watch::checkDrawing()
{
    Stage::current().draw(_drawList);
    for (const DrawList::Batch& batch : _drawList.batches())
        for (const DrawList::Vertex& vertex : batch.vertices)
            if (!std::isfinite(vertex.x + vertex.y + vertex.u + vertex.v))
                throw std::runtime_error("something is drawn at no finite place");
    // There is no baseline, and so no limit, until checkNothingIsLeft has run.
    if (_heldAtFirst && TexturePage::totalBytes() > _heldAtFirst->textureBytes + MOST_TEXTURE_BYTES_GAINED)
        throw std::runtime_error(fmt::format("textures have grown to {} bytes", TexturePage::totalBytes()));
}

void Watch::checkNothingIsLeft()
{
    // Drawing first lets the textures of the texts count in the figures.
    checkDrawing();
    const Held held{Node::liveCount(), TexturePage::totalBytes()};
    if (!_heldAtFirst)
        _heldAtFirst = held;
    // Two more nodes pass, but not one more byte. The first call compares the figures with
    // themselves.
    if (held.nodes > _heldAtFirst->nodes + SPARE_NODES || held.textureBytes > _heldAtFirst->textureBytes)
        throw std::runtime_error(
            fmt::format("the menu had {} nodes and {} bytes of textures, and now has {} and {}",
                        _heldAtFirst->nodes, _heldAtFirst->textureBytes, held.nodes, held.textureBytes));
}

void Watch::forgetLaunch()
{
    // The frame count and the classes seen carry on over launches.
    _framesWithoutScreen = 0;
    _framesWithSeveral = 0;
    _heldAtFirst.reset();
}

std::string Watch::describe(const Node& node, const std::string& indent)
{
    std::string lines;
    for (const auto& child : node.children()) {
        if (isScreen(*child))
            lines +=
                fmt::format("{}{}{}{}\n{}", indent, typeNameOf(*child), isClosing(*child) ? " (closing)" : "",
                            child->visible() ? "" : " (hidden)", describe(*child, indent + "  "));
        else
            lines += describe(*child, indent);
    }
    return lines;
}

}  // namespace zorvanek::test
