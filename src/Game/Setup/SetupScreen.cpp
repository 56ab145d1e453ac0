/*
 * Runs the three tabs and the ways out. Every switch of tab goes through open(), which shows one
 * page, discards the old summary and, for the Summary tab, builds a new one from the current seats
 * and map. Seats come from the derived screen and the map from the maps page; a change of either
 * refreshes the highlight on Next. Both exits go through leave(), which lets only the first one
 * through.
 */
#include "Game/Setup/SetupScreen.h"

#include "Game/Setup/SetupHeader.h"
#include "Game/Setup/SummaryPage.h"
#include "Game/Setup/TabBar.h"
#include "Game/Utils/KX_Button.h"
#include "Game/Utils/KX_Selector.h"

namespace zorvanek {
namespace {

constexpr TabBar::Names TAB_NAMES{"Players", "Maps", "Summary"};
constexpr double STEP_BUTTON_WIDTH = 1.25;

}  // namespace

// The catalogue's first list must hold a map, or at(0) throws.
SetupScreen::SetupScreen(const MapCatalogue& maps, int seatsNeeded)
    : _seatsNeeded(seatsNeeded), _chosenMap(maps.front().at(0))
{
    _header = add<SetupHeader>();
    addPages(maps);
    addBottomBand();
    addStepButtons();
    // Comes last, as open() uses the pages, the tab bar and the step buttons.
    open(Tab::Players);
}

void SetupScreen::updatePlayerIndicators(std::vector<SetupSeat> seats)
{
    _seats = std::move(seats);
    _header->showSeats(_seats);
    updateNextHighlight();
}

void SetupScreen::addPages(const MapCatalogue& maps)
{
    place<Quad>(tenths(0, setup::CONTENT_TOP), tenths(10, setup::contentBottom() - setup::CONTENT_TOP),
                PANEL_COLOR, PANEL_ALPHA);
    // A common parent keeps the summary, which is added later, at the same depth as the other
    // pages, beneath the tab bar and the step buttons.
    _pages = add<Node>();
    _playersPage = _pages->add<Widget>();
    _mapsPage = _pages->add<MapsPage>(maps);
    _mapsPage->sizeShown.connect(*this, [this](MapSize size) { _header->showMapSize(sizeName(size)); });
    _mapsPage->mapChosen.connect(*this, [this](const Map& map) {
        _chosenMap = map;
        _header->showMapName(map.name);
        updateNextHighlight();
    });
}

void SetupScreen::addBottomBand()
{
    const Action back = [this] {
        if (alive())
            leave([this] { quitSetup(); });
    };
    _tabBar = add<TabBar>(TAB_NAMES, 32, back, [this](int tab) { open(static_cast<Tab>(tab)); });
}

void SetupScreen::addStepButtons()
{
    const double height = setup::buttonHeight();
    const Point next = tenths(9.1, setup::BUTTON_ROW);
    _nextHighlight = place<KX_Selector>(next, STEP_BUTTON_WIDTH + 0.05, height + 0.08);
    _next = place<KX_Button>(next, STEP_BUTTON_WIDTH, height, "BTN_Next", "BTN_Next_Down");
    _previous = place<KX_Button>(tenths(0.9, setup::BUTTON_ROW), STEP_BUTTON_WIDTH, height, "BTN_Back",
                                 "BTN_Back_Down");
    onTap(*_next, [this] { open(_tab == Tab::Players ? Tab::Maps : Tab::Summary); });
    onTap(*_previous, [this] { open(_tab == Tab::Summary ? Tab::Maps : Tab::Players); });
}

void SetupScreen::open(Tab tab)
{
    _tab = tab;
    _playersPage->setVisible(tab == Tab::Players);
    _mapsPage->setVisible(tab == Tab::Maps);
    _summary.dispose();
    if (tab == Tab::Maps)
        _mapsPage->open();
    if (tab == Tab::Summary)
        buildSummary();

    _tabBar->mark(static_cast<int>(tab));
    _next->setVisible(tab != Tab::Summary);
    _previous->setVisible(tab != Tab::Players);
    updateNextHighlight();
}

void SetupScreen::buildSummary()
{
    // Judged only when a summary is built: seats added and removed again before that do not count.
    _ready = _ready || enoughSeats();
    const Action start = [this] { leave([this] { beginLevel(_chosenMap); }); };
    _summary = _pages->add<SummaryPage>(_chosenMap, _seats, _ready ? start : Action());
    summaryBuilt(*_summary, _chosenMap);
}

void SetupScreen::updateNextHighlight()
{
    // On the Summary tab both tests fail and the highlight is hidden.
    _nextHighlight->setVisible(_tab == Tab::Players ? enoughSeats()
                                                    : _tab == Tab::Maps && _mapsPage->showsChoice());
}

void SetupScreen::leave(const Action& farewell)
{
    // A second finger may already be down on the other way out.
    if (closing())
        return;
    // Touch ends before the farewell runs and the fade starts after it, so a derived screen can
    // still read its controls in the farewell.
    setTouchable(false);
    farewell();
    startFadeOut();
}

}  // namespace zorvanek
