// Every type of record that the server hands out, as any player may write them.

#include "Fuzz.h"
#include "Game/GameRecords/GameEntity.h"
#include "Game/GameRecords/LeagueEntity.h"
#include "Game/GameRecords/LinkRecords.h"
#include "Game/GameRecords/PlayerEntity.h"
#include "Game/GameRecords/RecordJson.h"
#include "Game/GameRecords/ServerEntity.h"
#include "Records/Check.h"
#include "Records/Keys.h"
#include "Records/Shapes.h"

#include <nlohmann/json.hpp>

namespace zorvanek {
namespace {

/// The server takes what the game can read, and nothing else, but for lists longer than they may be, which
/// the game reads as their newest entries. A record that has been read is written back by the game when it
/// changes it: that must read again.
template <class Record>
void decodeAs(std::string_view text)
{
    const records::Shape& shape = *records::findShape(Record::TYPE);
    const std::optional<Record> record = decodeRecord<Record>(text);
    const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    const std::optional<nlohmann::json> mended = records::withNewestEntries(shape, parsed);
    fuzz::require(record.has_value() ==
                      !(mended ? records::findFault(shape, *mended) : records::findFault(shape, text)),
                  "the server refuses just what the game cannot read");
    if (record) {
        const std::string written = encodeRecord(*record);
        const std::optional<Record> reread = decodeRecord<Record>(written);
        fuzz::require(reread && encodeRecord(*reread) == written, "a record reads back as written");
        nlohmann::json keyed = nlohmann::json::parse(written);
        fuzz::require(!records::writeKeys(shape, keyed),
                      "the game writes the derived keys that the server derives");
    }
    decodeRecords<Record>(text);
}

}  // namespace
}  // namespace zorvanek

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace zorvanek;
    const std::string_view text = fuzz::textOf(data, size);
    decodeAs<GameEntity>(text);
    decodeAs<GamePlayerEntity>(text);
    decodeAs<InviteEntity>(text);
    decodeAs<JoinRandomGameEntity>(text);
    decodeAs<JoinRankedGameEntity>(text);
    decodeAs<LeagueEntity>(text);
    decodeAs<PlayerEntity>(text);
    decodeAs<ServerEntity>(text);
    return 0;
}
