/*
 * Keeps a local copy of the player's record in step with the store. Once loadOrCreate() has filled
 * it, a change to it shows in the copy at once and is queued for the store, whose answer then
 * replaces the copy unless another write is still pending.
 */
#include "Game/BackendConnect/PlayerAccount.h"

namespace zorvanek {

void PlayerAccount::loadOrCreate()
{
    if (_record)
        return;
    _context.store.load<PlayerEntity>(_context.identity.id, *this,
                                      [this](const Loaded<PlayerEntity>& loaded) {
                                          // A second call before the first answer sends a second
                                          // load; the record that is there first stays.
                                          if (_record || !loaded.error.empty())
                                              return;
                                          if (!loaded.record)
                                              return create();
                                          _record = loaded.record;
                                          if (_record->nickname != _context.identity.nickname)
                                              saveNickname();
                                      });
}

void PlayerAccount::create()
{
    // Set before the store answers, so that record() is usable at once.
    _record = PlayerEntity{.id = _context.identity.id, .nickname = _context.identity.nickname};
    _context.store.create(*_record, Delivery::Queued, *this, [this](const std::string& error) {
        if (!error.empty())
            refresh();  // another device of the same player was first
    });
}

void PlayerAccount::refresh()
{
    if (!_record)
        return;
    _context.store.load<PlayerEntity>(_record->id, *this, [this](const Loaded<PlayerEntity>& loaded) {
        if (loaded.record)
            _record = loaded.record;
    });
}

void PlayerAccount::saveNickname()
{
    if (!_record)
        return;
    change(_record->id, [nickname = _context.identity.nickname](PlayerEntity& player) {
        // exchange() returns the old nickname, so an equal one gives false and nothing is written.
        return std::exchange(player.nickname, nickname) != nickname;
    });
}

void PlayerAccount::change(const std::string& playerID, const RecordStore::Change<PlayerEntity>& change,
                           RecordStore::OnModified<PlayerEntity> done)
{
    // The change runs once on the copy and again on the stored record, which may differ.
    if (_record && _record->id == playerID)
        change(*_record);
    _context.store.modify<PlayerEntity>(playerID, change, Delivery::Queued, *this,
                                        [this, done = std::move(done)](const Modified<PlayerEntity>& result) {
                                            // During a pending write the copy already shows a
                                            // later change that this answer lacks.
                                            if (result.record && result.record->id == _context.identity.id &&
                                                !_context.store.isWriting(*result.record))
                                                _record = result.record;
                                            if (done)
                                                done(result);
                                        });
}

}  // namespace zorvanek
