#include "Game/UI/Achievements/AchievementPopUp.h"

#include "Engine/Scene/Stage.h"
#include "Game/Utils/PanelOutline.h"

#include <algorithm>
#include <array>
#include <set>

namespace zorvanek {
namespace {

constexpr Color LOCKED_COLOR = 0x322469;
/// A toast rises over buttons of its own colour.
constexpr Color TOAST_EDGE_COLOR = 0xE0AF38;
constexpr Seconds RISE = 2s;
constexpr Seconds FADE = 1s;
constexpr Seconds SHOW = RISE + 2s + FADE;

/// A quarter of a tenth: closer than the smallest control, so that none falls between two probes.
constexpr double PROBES_PER_TENTH = 4;

/// The node that a touch at `point` would reach first, as the touch router delivers it.
const Node* listenerAt(Point point)
{
    const Node* node = Stage::current().root().hitTest(point);
    while (node && !node->listensToTouch())
        node = node->parent();
    return node;
}

/// A listener this large in both directions is a surface, such as a board in the editor or a backdrop,
/// which a card may lie over in part; a smaller one is a control, which the card would hide.
bool isControl(const Node& listener)
{
    const Point size = listener.stageBounds().size();
    return size.x < StageMetrics::stageWidth / 2.0 || size.y < StageMetrics::stageHeight / 2.0;
}

/// What a card over `area` would hide of the controls there: first how many it would hide whole, then at
/// how many of the probes a touch would reach one.
std::pair<int, int> controlsUnder(const Rect& area)
{
    const Point step = StageMetrics::tenths(1, 1) / PROBES_PER_TENTH;
    std::set<const Node*> controls;
    int probes = 0;
    for (double y = area.y + step.y / 2; y < area.bottom(); y += step.y) {
        for (double x = area.x + step.x / 2; x < area.right(); x += step.x) {
            const Node* listener = listenerAt({x, y});
            if (listener && isControl(*listener)) {
                controls.insert(listener);
                ++probes;
            }
        }
    }
    const auto whole = std::ranges::count_if(controls, [&](const Node* control) {
        const Rect bounds = control->stageBounds();
        return area.contains(bounds.origin()) && area.contains({bounds.right() - 1, bounds.bottom() - 1});
    });
    return {static_cast<int>(whole), probes};
}

/// Whether `bounds` take in the whole stage, but for what rounding leaves.
bool spansStage(const Rect& bounds)
{
    constexpr double SLACK = 1;
    const Point stage = StageMetrics::stageSize();
    return bounds.x <= SLACK && bounds.y <= SLACK && bounds.right() >= stage.x - SLACK &&
           bounds.bottom() >= stage.y - SLACK;
}

}  // namespace

AchievementPopUp::AchievementPopUp(Achievement achievement, bool earned)
{
    const Point card = cardSize();
    addPanel(card / 2, card, 1);

    const Point icon = texture("Icon").size();
    const Point iconCenter(0.75 * icon.x, card.y / 2);
    if (earned) {
        addImage(iconCenter, "Icon");
    } else {
        addPanel(iconCenter, icon, 1, LOCKED_COLOR);
        addImage(iconCenter, "Padlock");
        setAlpha(0.5);
    }

    Point corner(iconCenter.x + 0.7 * icon.x, iconCenter.y - icon.y / 2);
    const auto addLine = [&](const char* text, double height, const TextStyle& style) {
        const Point box(0.7 * card.x, height);
        add<TextField>(box, text, style.with(HAlign::Left).with(VAlign::Top)).setPosition(corner);
        corner.y += height;
    };
    const AchievementInfo& info = achievementInfo(achievement);
    addLine(info.title, icon.y * 0.56, questrial(36));
    addLine(info.description, icon.y * 0.44, dekar(24));
}

void AchievementPopUp::start()
{
    add<PanelOutline>(Rect({}, cardSize()), TOAST_EDGE_COLOR);
    setTouchable(false);
    setVisible(false);
    // A host that is still being built goes on adding children.
    after(0s, [this] { parent()->addChild(*this); });
    onFrame([this] { advance(); });
}

Rect AchievementPopUp::shownAt(const Spot& spot)
{
    return {{spot.x, spot.top ? 0 : stageHeight - cardSize().y}, cardSize()};
}

AchievementPopUp::Spot AchievementPopUp::freeSpot() const
{
    const double middle = stageCenter.x - cardSize().x / 2;
    const double right = stageWidth - cardSize().x;
    constexpr int SPOTS = 6;
    const std::array<Spot, SPOTS> spots{
        {{middle, false}, {0, false}, {right, false}, {middle, true}, {0, true}, {right, true}}};
    // The first that hides no control, or else the one that hides the least of them, as where a board's
    // squares lie along both edges: a control partly hidden can still be told.
    return *std::ranges::min_element(spots, {},
                                     [&](const Spot& spot) { return controlsUnder(shownAt(spot)); });
}

bool AchievementPopUp::underWindow() const
{
    const Node& host = *parent();
    for (const Point corner : {Point(0, 0), Point(stageWidth - 1, 0), Point(0, stageHeight - 1),
                               Point(stageWidth - 1, stageHeight - 1)}) {
        const Node* hit = Stage::current().root().hitTest(corner);
        const bool backdrop = hit && spansStage(hit->stageBounds());
        // The host's own backdrop lies beneath the card, as does what is drawn before the host.
        if (backdrop && hit->parent() != &host && host.drawnBefore(*hit))
            return true;
    }
    return false;
}

void AchievementPopUp::advance()
{
    const bool waiting = underWindow();
    if (!_spot && !waiting)
        _spot = freeSpot();
    setVisible(_spot && !waiting);
    if (!visible())
        return;
    _elapsed += FRAME_TIME;
    if (_elapsed >= SHOW)
        return dispose();
    showAt(_elapsed);
}

/// Works from the stage's coordinates every time, since a host is often moved after it has been built.
void AchievementPopUp::showAt(Seconds elapsed)
{
    const double risen = eased(Ease::Out, std::min(1.0, elapsed / RISE));
    const Rect shown = shownAt(*_spot);
    const double hidden = _spot->top ? -cardSize().y : stageHeight;
    setPosition(parent()->stageToLocal({shown.x, hidden + risen * (shown.y - hidden)}));
    setAlpha((SHOW - elapsed) / FADE);
}

}  // namespace zorvanek
