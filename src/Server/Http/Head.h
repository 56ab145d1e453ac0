#pragma once

#include "Server/Http/Message.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct MHD_Connection;

namespace zorvanek::server {

/// What the server reads of a request's head, taken in one walk over its fields: every request pays for it.
/// Its views are into the library's memory for the connection, and last while the head is being looked at.
struct Head {
    /// The method, the path and every field and argument, with their separators.
    std::size_t bytes = 0;
    /// Whether a line of the head is not a plain field: one with no name or with a name that is no token,
    /// one that goes on from the line before it, or one whose value holds a CR or a NUL. The library reads
    /// such lines in ways of its own, and hides some of them from the server.
    bool oddLine = false;
    /// HTTP/1.0 may leave out `Host`; any later version has to send it.
    bool http10 = false;
    /// The lines of `Host`.
    std::size_t hosts = 0;
    std::string authorization;
    /// The lines of a field that a client may split into several, each as one list.
    std::optional<std::string> ifMatch;
    std::optional<std::string> ifNoneMatch;
    std::optional<std::string> forwardedFor;
    std::string idempotencyKey;
    /// The items of every line of `Content-Length`, in the order sent.
    std::vector<std::string_view> lengths;
    /// Every line of `Transfer-Encoding` as the library reads it: what follows the blanks after the colon.
    std::vector<std::string_view> codings;
    Fields arguments;
};

Head readHeadOf(MHD_Connection* connection, const char* method, const char* path, const char* version);

/// Adds the items of a line that holds a list, without the blanks around them.
void addItems(std::vector<std::string_view>& items, std::string_view line);

/// Whether two words of a head, such as a field's name or a transfer coding, are the same in any case.
bool sameWord(std::string_view word, std::string_view wanted);

}  // namespace zorvanek::server
