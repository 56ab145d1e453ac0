/*
 * Declares the calls that report a match's start, its end and a local game's result to an
 * Analytics object that the caller passes in.
 */
#pragma once

#include "Game/Core/MatchModes.h"

namespace zorvanek {

class Analytics;
struct MatchResult;
struct MatchSummary;

void startAnalyticsEvents(Analytics& analytics, const MatchConfig& config, const MatchModes& modes);
void endAnalyticsEvents(Analytics& analytics, const MatchConfig& config, const MatchModes& modes,
                        bool success);
void logLocalGameOver(Analytics& analytics, const MatchSummary& summary, const MatchResult& result);

}  // namespace zorvanek
