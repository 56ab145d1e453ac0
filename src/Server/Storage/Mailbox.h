#pragma once

#include "Server/Storage/Database.h"

#include <vector>

namespace zorvanek::server::storage {

/// The push messages that wait for one device. A mailbox exists once a player has claimed it.
class Mailbox {
public:
    Mailbox(Database& database, std::string_view deviceToken);

    std::optional<std::string> owner() const;
    bool isEmpty() const;

    /// Does nothing where the mailbox has an owner already. Drops the player's oldest mailboxes beyond
    /// `MAILBOXES_PER_PLAYER`, and what waits in them.
    void claim(std::string_view player);

    /// A full mailbox drops its oldest message, and so do the sender's mailboxes beyond
    /// `MESSAGES_PER_SENDER` of its messages.
    void add(std::string_view message, std::string_view sender);

    /// Oldest first.
    std::vector<std::string> takeAll();

private:
    Database& _database;
    std::string _deviceHash;
};

}  // namespace zorvanek::server::storage
