#pragma once

namespace zorvanek::server {

// Nothing that a client sent belongs in the log: it may be a secret or a token.

/// Writes a line to the log, but at most one a second: a fault such as a full disk comes back with every
/// request, and would otherwise fill what disk is left. The next line that is written says how many
/// were held back.
void logError(const char* message);

/// Writes a line whatever came just before it, for one that comes once: such as the one that says why the
/// server ends.
void logAlways(const char* message);

}  // namespace zorvanek::server
