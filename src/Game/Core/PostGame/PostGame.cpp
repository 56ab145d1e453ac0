/*
 * Builds the post-game screen once, from backdrop to sharing buttons, and afterwards swaps only
 * the page behind the tabs. A press on a tab calls navigateTo(), which raises the other tabs,
 * disposes of the old page and builds the new one from the stored summary. The screen therefore
 * keeps its own summary for as long as it lives.
 */
#include "Game/Core/PostGame/PostGame.h"

#include "Engine/Text/TextLayout.h"
#include "Game/Core/Overlays/Emblem.h"
#include "Game/Core/PostGame/SharingButtons.h"
#include "Game/Core/PostGame/TallyPage.h"
#include "Game/Core/PostGame/TurnGraph.h"
#include "Game/Utils/KX_Button.h"

namespace zorvanek {
namespace {

// In tenths of the stage.
constexpr double LEFT_MARGIN = 0.25;
constexpr double TAB_WIDTH = 2.5;
constexpr double TAB_GAP = 0.2;
// 3 * 2.5 + 2 * 0.2 = 7.9, which is also the width of the headline's two lines.
constexpr double TABS_WIDTH = 3 * TAB_WIDTH + 2 * TAB_GAP;
constexpr double BUTTONS_Y = 9.1;

}  // namespace

PostGame::PostGame(MatchSummary summary, const PostGameActions& actions) : _summary(std::move(summary))
{
    // The board is hidden by now, so the living background may show through more than elsewhere.
    addBackdrop(stageCenter, 0.3);
    addHeadline();
    addTabs();
    // It covers the tabs' lower rim, and has the colour of the one that is down.
    addPanel(tenths(5, 5.5), tenths(10, 5.5), 1, KX_Button::BACKGROUND_DOWN);
    addButtons(actions);
    add<SharingButtons>(BUTTONS_Y);

    // navigateTo() never lowers a tab, and no touch has done so yet, so the first one is put down
    // by hand.
    _tabs.front()->toggleDown();
    navigateTo(Page::EndGameOverview);
}

void PostGame::addHeadline()
{
    const auto addLine = [this](double y, double height, std::string text, const TextStyle& style) {
        addText(tenths(LEFT_MARGIN + TABS_WIDTH / 2, y), tenths(TABS_WIDTH, height), std::move(text),
                style.with(HAlign::Left).with(Overflow::OneLine));
    };
    const Team team = _summary.winner ? _summary.seats.at(*_summary.winner).team : Team::None;
    const Color color = _summary.winner ? teamColor(team) : WHITE;
    auto& emblem = place<Emblem>(tenths(9.08, 1.38), team);
    // The smaller of the two limits decides, so the emblem fits both a narrow and a low stage.
    emblem.setScale(std::min(1.6 * wTenPercent, 2.4 * hTenPercent) / emblem.diameter());
    // A long name gives way before the words after it do.
    const TextStyle winnerStyle = questrial(64).colored(color);
    addLine(0.58, 1,
            _summary.winner ? TextLayout::endingIn(_summary.winnerName, MatchSummary::WON, winnerStyle,
                                                   tenths(TABS_WIDTH, 0).x)
                            : _summary.winnerLine(),
            winnerStyle);
    addLine(1.3, 0.5, _summary.header, dekar(30));
}

void PostGame::addTabs()
{
    // The first tab's centre is at 0.25 + 1.25 = 1.5; the next ones follow 2.7 apart, at 4.2 and
    // 6.9.
    double x = LEFT_MARGIN + TAB_WIDTH / 2;
    for (const char* caption : {"EndGame Overview", "Game Overview", "Graph"}) {
        // The number of tabs made so far is the page, so the captions must keep the order of the
        // Page enum.
        const auto page = static_cast<Page>(_tabs.size());
        auto& tab = place<KX_Button>(tenths(x, 2.25), TAB_WIDTH, 1.25, caption, 24, WHITE);
        tab.setToggle(true);
        onPress(tab, [this, page] { navigateTo(page); });
        _tabs.push_back(&tab);
        x += TAB_WIDTH + TAB_GAP;
    }
}

void PostGame::addButtons(const PostGameActions& actions)
{
    const auto addButton = [this](double x, Point size, std::string caption, TouchPhase phase,
                                  Action action) {
        auto& button = place<KX_Button>(tenths(x, BUTTONS_Y), size.x, size.y, std::move(caption), 32);
        onTouch(button, [phase, action = std::move(action)](const Touch& touch) {
            // A touch that was interrupted, or is in another phase than the button's own, does
            // nothing.
            if (touch.phase == phase && !touch.interrupted)
                action();
        });
    };
    const double height = isPhone() ? 1 : 0.75;
    addButton(2.5, {2, height}, "View Replay", actions.phase, actions.viewReplay);
    addButton(5, {2.25, 1.25 * height}, "Leave Game", actions.phase, actions.leaveGame);
    addButton(7.5, {2, height}, "View Map", TouchPhase::Ended, actions.viewMap);
}

void PostGame::navigateTo(Page page)
{
    // The page's own tab flips itself when the touch ends.
    for (KX_Button* tab : _tabs) {
        if (tab != _tabs.at(static_cast<int>(page)))
            tab->toggleUp();
    }

    // The old page goes before the new one is added, so two are never on the stage together. Each
    // visit builds its page afresh, and its animations start over.
    _page.dispose();
    if (page == Page::Graph)
        _page = add<TurnGraph>(_summary);
    else
        _page = add<TallyPage>(_summary, page == Page::EndGameOverview ? TallyPage::Kind::Owned
                                                                       : TallyPage::Kind::Created);
}

}  // namespace zorvanek
