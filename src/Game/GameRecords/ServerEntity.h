#pragma once

#include <string>

namespace zorvanek {

/// The address of a push relay. The service provides these; players only read them.
struct ServerEntity {
    static constexpr const char* TYPE = "ServerEntity";

    std::string id;
    std::string serverAddress;
};

}  // namespace zorvanek
