#pragma once

#include <string>

namespace zorvanek {

/// What a game card asks of the hub.
class GameActions {
public:
    virtual ~GameActions() = default;

    /// Cards ignore taps while this holds: their list is being dragged, or the hub is occupied.
    virtual bool sliding() const = 0;
    /// Keeps the cards as they are until a tab is tapped.
    virtual void removeRefreshers() = 0;

    virtual void enterGame(const std::string& gameID) = 0;
    virtual void forfeitGame(const std::string& gameID) = 0;
    virtual void removeGame(const std::string& gameID) = 0;
    virtual void acceptInvite(const std::string& gameID) = 0;
    virtual void rejectInvite(const std::string& gameID) = 0;
};

}  // namespace zorvanek
