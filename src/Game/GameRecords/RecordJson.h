#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The stored form of the records of this folder.

namespace zorvanek {

/// One JSON object of the record's id, properties and derived keys.
template <class Record>
std::string encodeRecord(const Record& record);

/// Properties that the text lacks keep their defaults. Any player can write any record, so this gives
/// nothing for a record that fails its type's shape, which the server refuses too.
template <class Record>
std::optional<Record> decodeRecord(std::string_view text);

/// The well-formed records of a JSON array; nothing if the text is not an array.
template <class Record>
std::optional<std::vector<Record>> decodeRecords(std::string_view text);

}  // namespace zorvanek
