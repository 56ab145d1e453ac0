#pragma once

#include "Game/UI/Achievements/Achievement.h"
#include "Game/UI/Achievements/AchievementHost.h"
#include "Game/Utils/MainStatics.h"

#include <map>

namespace zorvanek {

/// The tracker, Main's `achievements`: it keeps what has been earned in the save and announces it.
class Achievements : private MainStatics {
public:
    static constexpr int COMPLETE = 100;

    enum class Statistic { CREATING, DESTROYING };

    explicit Achievements(SaveStore& save) : _save(save) {}

    bool isComplete(Achievement achievement) const;

    /// Earns, saves and announces an achievement. Nothing happens for one that is already earned, so
    /// reporters need not ask first.
    void updateAchievementProgress(Achievement achievement);
    /// Earns and saves an achievement, and reports it to the game platform, but shows no card yet. True
    /// if it had not been earned before.
    bool earn(Achievement achievement);
    /// Shows the card of an earned achievement on the first open host, if there is one.
    void announce(Achievement achievement) const;

    /// Adds to a lifetime total of cells, and earns whatever that total has reached.
    void updatePlayerStatistics(Statistic kind, int count);

    /// Lets `screen` show cards until it is disposed. A screen may register from its constructor.
    void registerHost(AchievementHost::Kind kind, Node& screen);

private:
    SaveStore& _save;
    std::map<AchievementHost::Kind, AchievementHost> _hosts;
};

}  // namespace zorvanek
