#pragma once

#include "Game/BackendConnect/OnlineContext.h"
#include "Game/GameRecords/PlayerEntity.h"

namespace zorvanek {

/// The player's own record, and the door through which every player record is changed.
class PlayerAccount : private Owner {
public:
    explicit PlayerAccount(OnlineContext& context) : _context(context) {}

    const PlayerEntity* record() const { return _record ? &*_record : nullptr; }

    /// A failed load creates nothing, so that defaults never replace a stored profile.
    void loadOrCreate();
    void refresh();
    void saveNickname();

    /// A queued change to any player's record. The player's own shows it at once.
    void change(const std::string& playerID, const RecordStore::Change<PlayerEntity>& change,
                RecordStore::OnModified<PlayerEntity> done = {});

private:
    void create();

    OnlineContext& _context;
    std::optional<PlayerEntity> _record;
};

}  // namespace zorvanek
