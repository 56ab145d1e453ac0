#pragma once

namespace zorvanek {

/// The mute switch on the side of a device. This base is the service of a device that has none.
class SilentSwitch {
public:
    virtual ~SilentSwitch() = default;

    /// From now on the switch silences the game.
    virtual void obey() {}
};

}  // namespace zorvanek
