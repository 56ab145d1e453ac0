#pragma once

#include "Game/Setup/MapsPage.h"
#include "Game/Setup/PlayerIndicator.h"
#include "Game/Utils/KX_UI.h"

namespace zorvanek {

class SetupHeader;
class SummaryPage;
class TabBar;

/// What the local setup and the online invitation share: the tabs Players, Maps and Summary, with Next,
/// Previous and Back. A derived screen fills the Players page and says what leaving does.
class SetupScreen : public KX_UI {
protected:
    /// The first small map is chosen until another is. START GAME waits for `seatsNeeded` seats.
    SetupScreen(const MapCatalogue& maps, int seatsNeeded);

    /// Back was tapped; the screen then fades out. At most one of this and `beginLevel` runs, once.
    virtual void quitSetup() = 0;
    /// START GAME was tapped; the screen then fades out.
    virtual void beginLevel(const Map& chosenMap) = 0;
    /// The summary is built anew whenever its tab opens.
    virtual void summaryBuilt(SummaryPage& /*summary*/, const Map& /*chosenMap*/) {}

    /// To be called after every change of the seats.
    void updatePlayerIndicators(std::vector<SetupSeat> seats);

    Widget& playersPage() const { return *_playersPage; }
    SetupHeader& header() const { return *_header; }

private:
    enum class Tab { Players, Maps, Summary };

    void addPages(const MapCatalogue& maps);
    void addBottomBand();
    void addStepButtons();
    void open(Tab tab);
    void buildSummary();
    void updateNextHighlight();
    bool enoughSeats() const { return std::ssize(_seats) >= _seatsNeeded; }
    void leave(const Action& farewell);

    int _seatsNeeded;
    std::vector<SetupSeat> _seats;
    Map _chosenMap;
    /// Once a summary has found enough seats, START GAME stays live.
    bool _ready = false;
    Tab _tab = Tab::Players;

    Ref<SetupHeader> _header;
    Ref<Node> _pages;
    Ref<Widget> _playersPage;
    Ref<MapsPage> _mapsPage;
    Ref<SummaryPage> _summary;
    Ref<TabBar> _tabBar;
    Ref<Node> _next;
    Ref<Node> _nextHighlight;
    Ref<Node> _previous;
};

}  // namespace zorvanek
