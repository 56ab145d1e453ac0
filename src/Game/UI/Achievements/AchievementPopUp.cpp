#include "Game/UI/Achievements/AchievementPopUp.h"

#include "Engine/Scene/Stage.h"
#include "Game/Utils/KX_Button.h"
#include "Game/Utils/KX_SocialButton.h"
#include "Game/Utils/KX_Window.h"
#include "Game/Utils/PanelOutline.h"

#include <array>

namespace zorvanek {
namespace {

constexpr Color LOCKED_COLOR = 0x322469;
/// A toast rises over buttons of its own colour.
constexpr Color TOAST_EDGE_COLOR = 0xE0AF38;
constexpr Seconds RISE = 2s;
constexpr Seconds FADE = 1s;
constexpr Seconds SHOW = RISE + 2s + FADE;

/// Whether a shown node below `node` passes the test.
bool anyShown(const Node& node, const std::function<bool(const Node&)>& test)
{
    if (!node.visible() || node.alpha() == 0)
        return false;
    if (test(node))
        return true;
    return std::ranges::any_of(node.children(), [&](const auto& child) { return anyShown(*child, test); });
}

bool isButton(const Node& node)
{
    return dynamic_cast<const KX_Button*>(&node) || dynamic_cast<const KX_SocialButton*>(&node);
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

std::optional<AchievementPopUp::Spot> AchievementPopUp::freeSpot() const
{
    const double middle = stageCenter.x - cardSize().x / 2;
    const double right = stageWidth - cardSize().x;
    for (const Spot spot : std::array<Spot, 6>{
             {{middle, false}, {0, false}, {right, false}, {middle, true}, {0, true}, {right, true}}}) {
        const bool covers = anyShown(Stage::current().root(), [&](const Node& node) {
            return isButton(node) && node.onStage() && node.stageBounds().overlaps(shownAt(spot));
        });
        if (!covers)
            return spot;
    }
    return std::nullopt;
}

void AchievementPopUp::advance()
{
    const bool windowOpen = anyShown(Stage::current().root(), [](const Node& node) {
        return dynamic_cast<const KX_Window*>(&node) != nullptr;
    });
    if (!_spot && !windowOpen)
        _spot = freeSpot();
    setVisible(_spot && !windowOpen);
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
