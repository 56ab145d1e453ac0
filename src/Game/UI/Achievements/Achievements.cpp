#include "Game/UI/Achievements/Achievements.h"

#include "Platform/SaveStore.h"
#include "Platform/Services/DeviceServices.h"

#include <array>
#include <limits>

namespace zorvanek {
namespace {

using Statistic = Achievements::Statistic;

struct Threshold {
    Statistic kind;
    int cells;
    Achievement achievement;
};

constexpr auto THRESHOLDS = std::to_array<Threshold>({
    {Statistic::CREATING, 100, Achievement::CREATE_CELLS_100},
    {Statistic::CREATING, 1'000, Achievement::CREATE_CELLS_1000},
    {Statistic::CREATING, 5'000, Achievement::CREATE_CELLS_5000},
    {Statistic::CREATING, 25'000, Achievement::CREATE_CELLS_25000},
    {Statistic::CREATING, 50'000, Achievement::CREATE_CELLS_50000},
    {Statistic::CREATING, 100'000, Achievement::CREATE_CELLS_100000},
    {Statistic::DESTROYING, 100, Achievement::DESTROY_CELLS_100},
    {Statistic::DESTROYING, 500, Achievement::DESTROY_CELLS_500},
    {Statistic::DESTROYING, 1'000, Achievement::DESTROY_CELLS_1000},
    {Statistic::DESTROYING, 2'500, Achievement::DESTROY_CELLS_2500},
    {Statistic::DESTROYING, 5'000, Achievement::DESTROY_CELLS_5000},
});

}  // namespace

bool Achievements::isComplete(Achievement achievement) const
{
    return _save.getInt(achievementInfo(achievement).saveKey) == COMPLETE;
}

void Achievements::updateAchievementProgress(Achievement achievement)
{
    if (earn(achievement))
        announce(achievement);
}

bool Achievements::earn(Achievement achievement)
{
    if (isComplete(achievement))
        return false;
    _save.set(achievementInfo(achievement).saveKey, COMPLETE);
    _save.flush();
    if (isIOS() && services->gamePlatform->isAuthenticated())
        services->gamePlatform->reportAchievement(achievementInfo(achievement).identifier);
    return true;
}

void Achievements::updatePlayerStatistics(Statistic kind, int count)
{
    const char* key = kind == Statistic::CREATING ? "count_Create_Cells" : "count_Destroy_Cells";
    const std::int64_t total = std::clamp<std::int64_t>(std::int64_t{_save.getInt(key).value_or(0)} + count,
                                                        0, std::numeric_limits<int>::max());
    _save.set(key, total);
    _save.flush();
    for (const Threshold& threshold : THRESHOLDS)
        if (threshold.kind == kind && total >= threshold.cells)
            updateAchievementProgress(threshold.achievement);
}

void Achievements::registerHost(AchievementHost::Kind kind, Node& screen)
{
    _hosts.insert_or_assign(kind, AchievementHost(screen));
}

void Achievements::announce(Achievement achievement) const
{
    if (!isAndroid())
        return;
    const auto first = std::ranges::find_if(_hosts, [](const auto& host) { return host.second.isOpen(); });
    if (first != _hosts.end())
        first->second.addAchievementPopUp(achievement);
}

}  // namespace zorvanek
