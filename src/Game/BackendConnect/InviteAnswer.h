#pragma once

#include "Game/BackendConnect/RecordStore.h"
#include "Game/GameRecords/LinkRecords.h"

namespace zorvanek {

/// Closes an invitation that is still open. One that was answered meanwhile keeps its answer.
void answerInvite(RecordStore& store, const InviteEntity& invite, InviteStatus status, const Owner& owner);

}  // namespace zorvanek
