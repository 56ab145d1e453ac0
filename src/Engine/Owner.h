#pragma once

#include <memory>
#include <utility>

namespace zorvanek {

/// Tells whether an Owner still wants its callbacks. Cheap to copy and safe to keep for ever.
class Lifetime {
public:
    Lifetime() = default;
    bool alive() const { return _alive && *_alive; }

private:
    friend class Owner;
    explicit Lifetime(std::shared_ptr<const bool> alive) : _alive(std::move(alive)) {}

    std::shared_ptr<const bool> _alive;
};

/// Every listener, tween, delayed call and network callback names an owner and dies with it.
///
/// Nodes are owners. Anything else derives from Owner, or keeps one as a member to call off a group of
/// callbacks early with cancelCallbacks().
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner();

    Lifetime lifetime() const;

    /// Drops every callback made so far. Later ones run as usual.
    void cancelCallbacks();

    /// Wraps a callback so that it does nothing once this owner is gone.
    template <class Callback>
    auto guard(Callback callback) const
    {
        return [life = lifetime(), callback = std::move(callback)](auto&&... arguments) mutable {
            if (life.alive())
                callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }

protected:
    /// Drops every callback, those made from now on included.
    void endLifetime();
    bool lifetimeEnded() const { return _ended; }

private:
    mutable std::shared_ptr<bool> _alive;  // made on demand: most nodes never own a callback
    bool _ended = false;
};

}  // namespace zorvanek
