#pragma once

#include "Server/Storage/Records.h"

#include <nlohmann/json_fwd.hpp>

// The keys of a record come from its own fields, never from what its writer says of them.

namespace zorvanek::server::storage {

/// Writes the derived keys that the record's fields give into it, and answers it as it is stored, with the
/// values of its indexes. The record has passed its type's shape. Where `body`, the record as it was written,
/// says what its fields give already, it is stored as it stands.
Content indexed(const Shape& type, nlohmann::json& record, std::string body);

}  // namespace zorvanek::server::storage
