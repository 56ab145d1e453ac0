/*
 * Builds a panel of help pages with arrows, page marks and a small demonstration scene. The
 * constructor lays out the lasting parts, and openPage, which arrows and marks both call, swaps
 * what depends on the page: the title, the scene and the widgets under _pageHolder. The arrows
 * step from _page, so openPage has to keep it current.
 */
#include "Game/Core/HowToPlay/InGameTutorial.h"

#include "Game/Core/HowToPlay/TutorialGameManager.h"
#include "Game/Core/Seats/CountDownIndicator.h"
#include "Game/Utils/CloseButton.h"
#include "Game/Utils/PanelOutline.h"
#include "Platform/Services/DeviceServices.h"

#include <numbers>

namespace zorvanek {
namespace {

using Scene = TutorialGameManager::Scene;

struct Page {
    const char* title;
    Scene scene;
    /// Beneath the scene.
    const char* caption;
};

// The order here is the reading order. The marks and the arrows take their range from the array's
// size, so they follow when a page is added.
constexpr std::array PAGES{
    Page{"Starting the Game", Scene::Placing, "The game is over when the \nboard is filled"},
    Page{"Tools", Scene::None, ""},
    Page{"Evolve and Spread", Scene::Evolving, "Two of the same cell can be stacked to evolve"},
    Page{"Locking Down", Scene::LockingDown, "Wall cells cannot be taken or destroyed by an enemy."},
    Page{"Conquer", Scene::Conquering, "Conquer cells by placing higher level cells on lower level cells."},
    Page{"The Virus", Scene::Virus, "Viruses destroy all adjacent cells of the same type, even your own."}};
constexpr int PAGE_COUNT = static_cast<int>(PAGES.size());

constexpr int RING_PIECES = 8;
constexpr int RING_CHARGE = 6;

TextStyle captionStyle()
{
    return StageMetrics::dekar(30).with(Overflow::Shrink);
}

}  // namespace

InGameTutorial::InGameTutorial()
{
    services->analytics->logEvent("Ingame Tutorial");

    addBackdrop(stageCenter);
    _panel = addPanel(stageCenter, tenths(isPhone() ? 5 : 4.4, 6.8), 1, KX_Button::BACKGROUND_DOWN).bounds();
    const Point header(_panel.width, 1.2 * hTenPercent);
    const Point top(stageCenter.x, _panel.y);
    addPanel(top + Point(0, header.y / 2), header, 1);
    add<PanelOutline>(_panel);
    addText(top + tenths(0, 0.4), tenths(4, 0.5), "How to Play", dekar(32));
    _pageTitle = addText(top + tenths(0, 0.88), tenths(4, 0.5), "", dekar(24));

    _tutorialGameManager = place<TutorialGameManager>(tenths(5, 4.35));
    _nextButton = addArrow(1);
    _backButton = addArrow(-1);
    onTap(add<CloseButton>(_panel), [this] { startFadeOut(); });
    addPageMarks();
    // This comes last because openPage uses the title, the scene manager, the arrows and the marks
    // created above.
    openPage(0);
}

KX_Button& InGameTutorial::addArrow(int step)
{
    const Point size = isPhone() ? Point(0.7, 1) : Point(0.5, 0.75);
    auto& arrow = place<KX_Button>(stageCenter + Point(step * _panel.width / 2, 0), size.x, size.y,
                                   "Zorvanek_BTN_Back", "Zorvanek_BTN_Back_Down");
    // The picture points left, so the forward arrow is turned by half a circle.
    arrow.setRotation(step > 0 ? std::numbers::pi : 0);
    onTap(arrow, [this, step] { openPage(std::clamp(_page + step, 0, PAGE_COUNT - 1)); });
    return arrow;
}

void InGameTutorial::addPageMarks()
{
    constexpr double PITCH = 0.3;
    const double y = _panel.bottom() - (isPhone() ? 0.7 : 0.525) * hTenPercent;
    for (int page = 0; page < PAGE_COUNT; ++page) {
        // The row of marks is centred: with six pages the offsets run from -2.5 to 2.5 pitches,
        // which is 0.75 tenths of the stage width to either side.
        const double x = stageCenter.x + (page - (PAGE_COUNT - 1) / 2.0) * PITCH * wTenPercent;
        auto& mark = place<KX_Button>({x, y}, 0, 0, "Page_Mark", "Selected_Page_Mark");
        mark.setToggle(true);
        mark.add<Box>(tenths(PITCH, 0.7)).centerAt();  // the dot alone is too small for a finger
        onTap(mark, [this, page] { openPage(page); });
        _pageIndicatorArray.push_back(&mark);
    }
}

void InGameTutorial::openPage(int page)
{
    _page = page;
    for (int index = 0; index < PAGE_COUNT; ++index)
        _pageIndicatorArray[index]->setDown(index == page);
    _backButton->setVisible(page > 0);
    _nextButton->setVisible(page + 1 < PAGE_COUNT);

    const Page& shown = PAGES.at(page);
    _pageTitle->setText(shown.title);
    _tutorialGameManager->play(shown.scene);

    _pageHolder.dispose();
    _pageHolder = add<Widget>();
    // The holder ignores touches, so the undo button on the tools page is there only to be looked
    // at.
    _pageHolder->setTouchable(false);
    if (shown.scene == Scene::None)
        addTools();
    else
        addCaption(5.75, 1.4, shown.caption);
    if (shown.scene == Scene::Placing)
        addCaption(3.2, 1, "Tap to place a cell");
}

void InGameTutorial::addCaption(double top, double height, std::string text)
{
    // The text is placed by its centre, so half the height is added: a top of 5.75 and a height of
    // 1.4 give a centre at 6.45 tenths.
    _pageHolder->addText(tenths(5, top + height / 2), {0.9 * _panel.width, height * hTenPercent},
                         std::move(text), captionStyle());
}

void InGameTutorial::addTools()
{
    // Writes a row's text and returns the point for its symbol at the same height. The text is
    // centred at 0.62 of the panel's width and is 0.56 wide, so it spans 0.34 to 0.9 and leaves
    // room for the symbol at 0.21.
    const auto row = [this](double y, const char* text) {
        _pageHolder->addText({_panel.x + 0.62 * _panel.width, y * hTenPercent},
                             {0.56 * _panel.width, 1.5 * hTenPercent}, text,
                             captionStyle().with(HAlign::Left));
        return Point(_panel.x + 0.21 * _panel.width, y * hTenPercent);
    };

    auto& ring = _pageHolder->place<CountDownIndicator>(row(4.1, "Advanced cells gain one charge per turn"),
                                                        Team::Green, RING_PIECES);
    ring.addImage({}, "SquareSymbol");
    ring.setScale(1.5);
    ring.changeState(RING_CHARGE);
    _pageHolder->place<KX_Button>(row(6, "Undo reverses the last move."), 0.5, 0.7, "Zorvanek_BTN_Undo",
                                  "Zorvanek_BTN_Undo_down");
}

}  // namespace zorvanek
