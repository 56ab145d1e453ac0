/*
 * Completes a record's keys and pairs its text with a value for each queried column that is named.
 */
#include "Server/Storage/Indexing.h"

#include "Records/Keys.h"

#include <nlohmann/json.hpp>

namespace zorvanek::server::storage {

Content indexed(const Shape& type, nlohmann::json& record, std::string body)
{
    // Comes before the loop, which reads the index values from the completed record.
    Content content{records::writeKeys(type, record) ? record.dump() : std::move(body)};
    for (std::size_t column = 0; column < type.queried.size(); ++column)
        if (!type.queried[column].empty())
            content.keys[column] = records::keyText(type, type.queried[column], record);
    return content;
}

}  // namespace zorvanek::server::storage
