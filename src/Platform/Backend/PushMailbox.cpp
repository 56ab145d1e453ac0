/*
 * Polls the server for messages under a random token kept in the save store, and hands each one to
 * the handler. update() counts down and starts poll(), whose answer decides whether the token is
 * confirmed for the player or thrown away.
 */
#include "Platform/Backend/PushMailbox.h"

#include "Platform/SecureRandom.h"

#include <nlohmann/json.hpp>

namespace zorvanek {
namespace {

constexpr const char* TOKEN_KEY = "PushToken";

}  // namespace

PushMailbox::PushMailbox(BackendSession& session, SaveStore& saveStore, MessageHandler onMessage)
    : _session(session), _saveStore(saveStore), _onMessage(std::move(onMessage))
{}

// Only notes the project; update() does the rest once a player is signed in.
void PushMailbox::registerDevice(std::string project)
{
    _project = std::move(project);
}

std::string PushMailbox::token() const
{
    // After a change of player this stays empty until a poll has succeeded for the new one.
    return _session.signedIn() && _session.currentPlayer().id == _ownerId ? _token : std::string();
}

void PushMailbox::send(const std::string& relayAddress, const std::string& deviceToken,
                       const std::string& message)
{
    _session.send({.method = "POST",
                   .url = relayAddress,
                   .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
                   .body = formEncode({{"deviceToken", deviceToken}, {"message", message}})},
                  *this);
}

void PushMailbox::update(std::chrono::milliseconds elapsed)
{
    // The countdown rests during a poll, so the ten seconds run from its answer.
    if (_project.empty() || !_session.signedIn() || _polling)
        return;
    _pollIn -= elapsed;
    if (_pollIn.count() <= 0)
        poll();
}

void PushMailbox::poll()
{
    std::string token = _saveStore.getText(TOKEN_KEY).value_or("");
    // The token begins with its project, so one made for another project is replaced here.
    if (!token.starts_with(_project)) {
        token = _project + secureRandomHex();
        _saveStore.set(TOKEN_KEY, token);
        // Stored before the server first sees it, so that the next start finds the same mailbox.
        _saveStore.flush();
    }
    _polling = true;
    _pollIn = POLL_INTERVAL;
    // The player is noted along with the token, because somebody else may be signed in by the time
    // the answer comes.
    _session.sendRepeatable(
        {.url = _session.url("/v1/push/" + urlEncode(token))}, *this,
        [this, token, playerId = _session.currentPlayer().id](const HttpResponse& response) {
            _polling = false;
            if (response.ok()) {
                _token = token;
                _ownerId = playerId;
                deliver(response.body);
            } else if (response.status == 403 || response.status == 400) {
                // Another player's mailbox, or a damaged token: the next poll makes a new one.
                _saveStore.remove(TOKEN_KEY);
            }
        });
}

void PushMailbox::deliver(const std::string& messages) const
{
    // A body that cannot be parsed is no array either, and is dropped.
    const auto array = nlohmann::json::parse(messages, nullptr, /*allow_exceptions=*/false);
    if (!array.is_array())
        return;
    for (const auto& message : array) {
        // Other elements are skipped without losing the rest.
        if (message.is_string())
            _onMessage(message.get_ref<const std::string&>());
    }
}

}  // namespace zorvanek
