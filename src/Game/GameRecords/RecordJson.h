#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The stored form of the records of this folder.

namespace zorvanek {

/// One JSON object of the record's id, properties and derived keys. The keys are written for servers of
/// older versions, which read them from the body.
template <class Record>
std::string encodeRecord(const Record& record);

/// What a query of `property` compares with to find records like this one: the text of that field, or of
/// the derived key that the server derives from the same fields.
template <class Record>
std::string queryValue(const Record& record, std::string_view property);

/// Properties that the text lacks keep their defaults. Any player can write any record, so this gives
/// nothing for a record that fails its type's shape, which the server refuses too.
template <class Record>
std::optional<Record> decodeRecord(std::string_view text);

/// The well-formed records of a JSON array; nothing if the text is not an array.
template <class Record>
std::optional<std::vector<Record>> decodeRecords(std::string_view text);

}  // namespace zorvanek
