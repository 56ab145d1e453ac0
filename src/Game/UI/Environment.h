#pragma once

#include "Platform/BackendAddress.h"
#include "Platform/Services/DeviceServices.h"

namespace zorvanek {

class HttpClient;
class SaveStore;

/// What the game is given of the world outside. The program supplies the real thing, the driver its own.
struct Environment {
    SaveStore& save;
    HttpClient& http;
    BackendAddress backend;  ///< empty: unreachable
    DeviceServices services;
    /// Whether the player is looking at the game's window.
    bool inFront = true;
};

}  // namespace zorvanek
