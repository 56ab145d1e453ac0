#include "drive/StageSearch.h"

#include "Engine/Display/Image.h"
#include "Engine/Display/NineSlice.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Text/TextField.h"

namespace zorvanek::drive {
namespace {

struct Inherited {
    Transform transform;
    Rect clip;
    double alpha = 1;
    bool fading = false;
};

void collect(Node& node, Inherited state, std::vector<Sighting>& found)
{
    if (!node.visible() || node.alpha() == 0)
        return;
    state.transform = state.transform * node.transform();
    state.alpha *= node.alpha();
    state.fading = state.fading || node.fading();
    if (node.clipRect())
        state.clip = state.clip.intersected(state.transform.apply(*node.clipRect()));

    const auto see = [&](std::string_view name, bool isText, const Rect& local) {
        const Rect box = state.transform.apply(local).intersected(state.clip);
        if (!name.empty() && !box.empty())
            found.push_back({&node, name, isText, box, state.alpha, state.fading});
    };
    if (const auto* image = dynamic_cast<const Image*>(&node))
        see(image->texture().name(), false, {Point(), image->texture().size()});
    else if (const auto* field = dynamic_cast<const TextField*>(&node))
        see(field->text(), true, field->textBounds());
    else if (const auto* panel = dynamic_cast<const NineSlice*>(&node))
        see(panel->texture().name(), false, {Point(), panel->boxSize()});

    for (const auto& child : node.children())
        collect(*child, state, found);
}

/// The first node, from this one up, that would hear a touch.
const Node* listenerOf(const Node* node)
{
    while (node && !node->listensToTouch())
        node = node->parent();
    return node;
}

bool reaches(const Node& hit, const Node& wanted)
{
    if (&hit == &wanted)
        return true;
    const Node* listener = listenerOf(&hit);
    if (!listener)
        return false;
    // An untouchable label lets the touch through to the button beneath it.
    if (hit.drawnBefore(wanted))
        return true;
    // Another part of the same button will do, but not a backdrop on the same screen.
    return listener == listenerOf(&wanted) && listener->stageBounds().width < Stage::current().size().x;
}

}  // namespace

std::vector<Sighting> sightings()
{
    Stage& stage = Stage::current();
    std::vector<Sighting> found;
    collect(stage.root(), {.clip = {Point(), stage.size()}}, found);
    return found;
}

std::optional<Point> reachablePoint(const Sighting& sighting)
{
    // The middle first; the sides, for something that is partly covered.
    for (const Point share :
         {Point(0.5, 0.5), Point(0.2, 0.5), Point(0.8, 0.5), Point(0.5, 0.2), Point(0.5, 0.8)}) {
        const Rect& box = sighting.box;
        const Point point{box.x + share.x * box.width, box.y + share.y * box.height};
        const Node* hit = Stage::current().root().hitTest(point);
        if (hit && reaches(*hit, *sighting.node))
            return point;
    }
    return std::nullopt;
}

}  // namespace zorvanek::drive
