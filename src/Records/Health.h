#pragma once

// What the server answers at its health address, by which the game tells its own server from another
// program on the same port.

namespace zorvanek::records {

inline constexpr char SERVER_HEALTH[] = R"({"service":"zorvanek-server"})";

}  // namespace zorvanek::records
