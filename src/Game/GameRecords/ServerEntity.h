#pragma once

#include "Records/Shapes.h"

#include <string>

namespace zorvanek {

/// The address of a push relay. The service provides these; players only read them.
struct ServerEntity {
    static constexpr const char* TYPE = records::SERVER_ENTITY;

    std::string id;
    std::string serverAddress;
};

}  // namespace zorvanek
