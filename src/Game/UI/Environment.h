#pragma once

#include "Platform/Services/DeviceServices.h"

#include <string>

namespace zorvanek {

class HttpClient;
class SaveStore;

/// What the game is given of the world outside. The program supplies the real thing, the driver its own.
struct Environment {
    SaveStore& save;
    HttpClient& http;
    std::string backendUrl;  ///< empty: unreachable
    DeviceServices services;
    /// Whether the player is looking at the game's window.
    bool inFront = true;
};

}  // namespace zorvanek
