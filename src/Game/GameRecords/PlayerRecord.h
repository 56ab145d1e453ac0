#pragma once

#include <string>

namespace zorvanek {

/// One friend from the game platform.
struct PlayerRecord {
    std::string gamerID;
    std::string nickname;
    /// The friend has an online profile, and so can be invited.
    bool hasZorvanek = false;
};

}  // namespace zorvanek
