#pragma once

#include "Game/BackendConnect/OnlineListeners.h"
#include "Game/BackendConnect/OnlineSetup.h"
#include "Game/BackendConnect/RecordStore.h"

namespace zorvanek {

/// A screen's listener, for as long as the screen is there. A request keeps a copy, so that its answer goes
/// to the screen that asked or to nobody.
template <class Listener>
class Attached {
public:
    Attached() = default;
    Attached(Listener& listener, const Owner& owner) : _listener(&listener), _lifetime(owner.lifetime()) {}

    explicit operator bool() const { return _lifetime.alive(); }
    Listener* operator->() const { return _listener; }

private:
    Listener* _listener = nullptr;
    Lifetime _lifetime;
};

/// What the components of an EntityManager share.
struct OnlineContext : OnlineSetup {
    explicit OnlineContext(OnlineSetup setup) : OnlineSetup(std::move(setup)), store(backend) {}

    RecordStore store;
    Attached<HubListener> hub;
    Attached<MatchListener> match;
};

/// Opens the screen's connection-lost window if that is what the error means.
template <class Listener>
void reportIfUnreachable(const Attached<Listener>& screen, const std::string& error)
{
    if (screen && error == SERVICE_UNREACHABLE)
        screen->addInternetConnectivityError();
}

}  // namespace zorvanek
