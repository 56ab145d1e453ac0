#pragma once

#include "Engine/Scene/Ref.h"
#include "Game/UI/Achievements/Achievement.h"

namespace zorvanek {

/// A screen in its role of showing achievement cards. Any screen can be one: a card finds its place on the
/// stage by itself, and goes when its show ends or its screen does.
class AchievementHost {
public:
    /// A card goes to the first of these that is open.
    enum class Kind {
        VictoryScreen,
        OnlineVictoryScreen,
        GameManager,
        Campaign,
        MapEditor,
        OnlineGameManager
    };

    explicit AchievementHost(Node& screen) : _screen(screen) {}

    bool isOpen() const { return static_cast<bool>(_screen); }
    void addAchievementPopUp(Achievement achievement) const;

private:
    Ref<Node> _screen;
};

}  // namespace zorvanek
