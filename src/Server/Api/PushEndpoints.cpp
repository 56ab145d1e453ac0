/*
 * Leaves messages in a device's mailbox and hands them to the player who collects them. Sending
 * adds to a mailbox inside a commit. Collecting looks through the reader first, and goes on to a
 * commit only if the caller does not own the mailbox yet or something waits in it.
 */
#include "Server/Api/PushEndpoints.h"

#include "Records/Shapes.h"
#include "Server/Http/Json.h"
#include "Server/Http/Url.h"
#include "Server/Storage/Mailbox.h"

namespace zorvanek::server {
namespace {

constexpr std::size_t TOKEN_SEGMENT = 2;

Response claimAndEmpty(storage::Mailbox mailbox, const std::string& player)
{
    mailbox.claim(player);
    // The owner is read back after the claim, so a mailbox held by another player is refused
    // before anything is taken out.
    if (mailbox.owner() != player)
        return errorResponse(Status::Forbidden, "that mailbox belongs to another player");

    std::vector<std::string> messages = mailbox.takeAll();
    for (std::string& message : messages)
        message = jsonText(message);
    return {.body = jsonArray(messages)};
}

}  // namespace

Outcome sendPush(const Call& call)
{
    const Fields form = readForm(call.request.body);
    const std::string& device = requiredName(form, "deviceToken");
    const std::string& message = requiredField(form, "message");
    if (message.size() > records::MOST_PUSH_BYTES)
        throw Refusal(Status::ContentTooLarge, "the message is too long");

    return call.store.commit([device, message, sender = call.player](storage::Database& database) {
        // A message for a mailbox that nobody owns is dropped, and the sender gets the same answer
        // as for a stored one.
        if (storage::Mailbox mailbox(database, device); mailbox.owner())
            mailbox.add(message, sender);
        return Response{};
    });
}

Outcome collectPushes(const Call& call)
{
    const std::string& device = call.request.path[TOKEN_SEGMENT];
    checkName(device, "a device token");

    // Nearly every poll finds nothing, and need not wait for the disk.
    if (const storage::Mailbox mailbox(call.reader, device);
        mailbox.owner() == call.player && mailbox.isEmpty())
        return Response{.body = jsonArray({})};

    return call.store.commit([device, player = call.player](storage::Database& database) {
        return claimAndEmpty(storage::Mailbox(database, device), player);
    });
}

}  // namespace zorvanek::server
