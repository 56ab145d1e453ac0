#pragma once

#include "Server/Storage/Store.h"

namespace zorvanek::server {

/// A signed-in player's request, with what an endpoint needs to answer it.
struct Call {
    Request& request;
    std::string player;
    storage::Database& reader;
    storage::Store& store;
};

}  // namespace zorvanek::server
