#pragma once

#include "Game/Campaign/CampaignProgress.h"
#include "Game/Utils/KX_UI.h"

namespace zorvanek {

class DifficultySelector;
class Level;
struct MatchExit;

/// The campaign map. It owns the match of the level being played, and records how that ends.
class Campaign : public KX_UI {
public:
    /// The screen calls `openMainMenu` as the player backs out, and removes itself once it has faded.
    explicit Campaign(Action openMainMenu);

    Level& level(int levelNumber) { return *_campaignArray.at(levelNumber); }

private:
    void addBand();
    void addLevelScreen(Level& level);
    void beginLevel(Level& level);
    void removeGameManager(Level& level, const MatchExit& exit);
    /// Keeps a win as soon as the match has been won, so that closing the game then loses nothing.
    void recordWin(const Level& level);
    void showDueCard();
    void death() override;

    Action _openMainMenu;
    CampaignProgress _progress;
    /// All that is hidden during a match.
    Widget& _map;
    std::vector<Level*> _campaignArray;
    Ref<DifficultySelector> _difficultySelector;
    Ref<Node> _levelScreen;
    Ref<Node> _gameManager;
    /// The final level has been won for the first time, and the map has not been seen since.
    bool _creditsDue = false;
    /// Earned by the last win, and shown once the match has been left.
    std::optional<Achievement> _cardDue;
};

}  // namespace zorvanek
