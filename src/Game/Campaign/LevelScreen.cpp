/*
 * Builds a level's window in the constructor and, once it has faded, either just goes away or
 * starts the match. With sub-levels the panel holds a row of cells; a tap on an unlocked one is
 * stored in the Level first and then moves the marker, so the choice outlasts the window. Start
 * and the close button begin the same fade and differ in _startGame, which death() reads to decide
 * whether to call the stored action.
 */
#include "Game/Campaign/LevelScreen.h"

#include "Game/Campaign/Level.h"
#include "Game/Campaign/SubLevel.h"
#include "Game/Utils/CloseButton.h"
#include "Game/Utils/KX_Selector.h"
#include "Game/Utils/PanelOutline.h"

#include <algorithm>

namespace zorvanek {
namespace {

constexpr double DIM_ALPHA = 0.5;
constexpr double UNCHOSEN_SCALE = 0.75;
constexpr double MARKER_SCALE = 1.1;

}  // namespace

LevelScreen::LevelScreen(Level& level, const CampaignProgress& progress, Action beginLevel)
    : _level(level), _beginLevel(std::move(beginLevel))
{
    const LevelInfo& info = level.info();
    const bool large = info.numOfSublevels() > 0;
    addBackdrop(stageCenter, DIM_ALPHA);
    const Point size = large ? tenths(7, isPhone() ? 7.5 : 7) : tenths(6, 4);
    const Rect panel = addPanel(stageCenter, size, 1, KX_Button::BACKGROUND_DOWN).bounds();
    addHeader(panel, progress.marks(info.levelNumber));
    add<PanelOutline>(panel);

    const TextStyle description = dekar(24).with(Overflow::Shrink);
    if (large) {
        addText({stageCenter.x, panel.y + 1.5 * hTenPercent}, tenths(7, 1), "Select a Level", dekar(34));
        addSubLevels(progress);
        place<Quad>(tenths(3, 5.9), tenths(4, 0.05), KX_Button::BACKGROUND_UP);
        addText(tenths(3.8, isPhone() ? 6.8 : 7.1), tenths(2.8, 1.4), info.worldDescription,
                description.with(HAlign::Left));
    } else {
        addText(tenths(5, 4.6), tenths(5.6, 1), info.worldDescription, description);
    }

    auto& start = place<KX_Button>(large ? tenths(6.7, 7.1) : tenths(5, 5.95), 2.5, 1.5, "Start", 54);
    // A tap counts while the window is not yet closing, so Start after the close button begins no
    // match. Once set, the flag stays set, so a second tap during the fade does not take it back.
    onTap(start, [this] {
        _startGame = _startGame || !closing();
        startFadeOut();
    });
    onTap(add<CloseButton>(panel), [this] { startFadeOut(); });
}

void LevelScreen::addHeader(const Rect& panel, const Marks& marks)
{
    const Rect header(panel.origin(), {panel.width, hTenPercent});
    addPanel(header.center(), header.size(), 1, KX_Button::BACKGROUND_UP);
    addText(header.center(), header.size(), _level.info().worldName, questrial(40));
    if (_level.info().showsMarks()) {
        auto& row = add<DifficultyMarks>(marks, DifficultyMarks::Arrangement::Row);
        row.setPosition({header.right() - row.width() / 2 - 0.7 * row.height(), header.center().y});
    }
}

void LevelScreen::addSubLevels(const CampaignProgress& progress)
{
    const int number = _level.levelNumber();
    const int count = _level.info().numOfSublevels();
    const Texture& cell = texture("Cell_Small");
    // The row has to fit 6.6 tenths of the stage's width and 2.3 of its height, and is never
    // enlarged. Five cells 150 wide on a stage 1000 wide get at most 660 / 750 = 0.88.
    _fullScale =
        std::min({1.0, 6.6 * wTenPercent / (count * cell.width()), 2.3 * hTenPercent / cell.height()});

    _subLevelSelector = add<KX_Selector>(cell, Pulse{});
    _subLevelSelector->setScale(MARKER_SCALE * _fullScale);
    for (int index = 0; index < count; ++index) {
        // Centres the row: three cells stand at -1, 0 and 1 cell widths, four at -1.5, -0.5, 0.5
        // and 1.5.
        const double offset = (index - (count - 1) / 2.0) * cell.width() * _fullScale;
        auto& node = place<SubLevel>(tenths(5, 4.5) + Point(offset, 0), index, progress.marks(number, index));
        _sublevelArray.push_back(&node);
        if (progress.isUnlocked(number, index)) {
            onTap(node, [this, index] {
                _level.selectedSubLevel(index);
                selectSubLevel(index);
            });
        } else {
            node.setAlpha(Level::LOCKED_ALPHA);
        }
    }
    // Has to follow the loop, since it looks the cell up in the filled array.
    selectSubLevel(_level.chosenSubLevel());
}

void LevelScreen::selectSubLevel(int subLevel)
{
    // Shrinks the whole row first, so the cell chosen before need not be remembered.
    for (Node* node : _sublevelArray)
        node->setScale(UNCHOSEN_SCALE * _fullScale);
    Node& chosen = *_sublevelArray.at(subLevel);
    chosen.setScale(_fullScale);
    _subLevelSelector->setPosition(chosen.position());
}

void LevelScreen::death()
{
    dispose();
    if (_startGame)
        _beginLevel();
}

}  // namespace zorvanek
