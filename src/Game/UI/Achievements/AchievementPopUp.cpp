#include "Game/UI/Achievements/AchievementPopUp.h"

#include "Game/Utils/PanelOutline.h"

namespace zorvanek {
namespace {

constexpr Color LOCKED_COLOR = 0x322469;
/// A toast rises over buttons of its own colour.
constexpr Color TOAST_EDGE_COLOR = 0xE0AF38;
constexpr Seconds RISE = 2s;
constexpr Seconds FADE = 1s;
constexpr Seconds SHOW = RISE + 2s + FADE;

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
    showAt(0s);
    // A host that is still being built goes on adding children.
    after(0s, [this] { parent()->addChild(*this); });
    animate(
        SHOW, [this](double share) { showAt(share * SHOW); }, [this] { dispose(); });
}

/// Works from the stage's coordinates every time, since a host is often moved after it has been built.
void AchievementPopUp::showAt(Seconds elapsed)
{
    const double risen = eased(Ease::Out, std::min(1.0, elapsed / RISE));
    setPosition(
        parent()->stageToLocal({stageCenter.x - cardSize().x / 2, stageHeight - risen * cardSize().y}));
    setAlpha((SHOW - elapsed) / FADE);
}

}  // namespace zorvanek
