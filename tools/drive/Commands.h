#pragma once

#include <string>

namespace zorvanek::drive {

class Driver;

/// Carries out one line, a word followed by JSON values, and answers with one line of JSON:
/// {"ok":true,...} or {"ok":false,"error":"..."}.
std::string runCommand(Driver& driver, const std::string& line);

}  // namespace zorvanek::drive
