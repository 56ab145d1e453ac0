#pragma once

#include "Server/Http/Message.h"
#include "Server/Storage/Records.h"

#include <optional>
#include <string>
#include <vector>

namespace zorvanek::server {

/// The If-Match and If-None-Match headers of a write: each "*" for any revision, or a list of entity tags.
/// Tags match by their quoted text alone, whether or not they are marked weak ("W/").
class Precondition {
public:
    /// Refuses a header that is sent but empty, or that lists anything but tags.
    Precondition(const std::optional<std::string>& ifMatch, const std::optional<std::string>& ifNoneMatch);

    bool holdsFor(const std::optional<storage::Revision>& stored) const;

private:
    struct Tags {
        bool any = false;
        std::vector<std::string> quoted;

        bool list(const std::optional<storage::Revision>& stored) const;
    };

    static std::optional<Tags> read(const std::optional<std::string>& header, std::string_view name);

    std::optional<Tags> _ifMatch;
    std::optional<Tags> _ifNoneMatch;
};

}  // namespace zorvanek::server
