/*
 * Checks the status on the stored record, since the `invite` passed in may be out of date and
 * serves only for its id.
 */
#include "Game/BackendConnect/InviteAnswer.h"

namespace zorvanek {

void answerInvite(RecordStore& store, const InviteEntity& invite, InviteStatus status, const Owner& owner)
{
    const auto close = [status](InviteEntity& stored) {
        if (stored.status != INVITE_STATUS_OPEN)
            return false;
        stored.status = status;
        return true;
    };
    store.modify<InviteEntity>(invite.id, close, Delivery::Queued, owner);
}

}  // namespace zorvanek
