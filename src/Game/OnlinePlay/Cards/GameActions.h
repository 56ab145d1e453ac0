#pragma once

#include "Engine/Scene/Signal.h"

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
    /// Ends with the list reopened, or a message and removalFailed().
    virtual void removeGame(const std::string& gameID) = 0;
    /// Ends with the game open, or a message and acceptFailed().
    virtual void acceptInvite(const std::string& gameID) = 0;
    virtual void rejectInvite(const std::string& gameID) = 0;

    /// The game's invitation was not accepted, and may be accepted again.
    Signal<const std::string&> acceptFailed;
    /// The game was not removed, and may be removed again.
    Signal<const std::string&> removalFailed;
};

}  // namespace zorvanek
