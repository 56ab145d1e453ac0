#pragma once

#include "Game/Core/MatchModes.h"

namespace zorvanek {

class Analytics;

void startAnalyticsEvents(Analytics& analytics, const MatchConfig& config, const MatchModes& modes);
void endAnalyticsEvents(Analytics& analytics, const MatchConfig& config, const MatchModes& modes,
                        bool success);

}  // namespace zorvanek
