// The game's data: 38 tuning tables, and the player's state that goes with them.
//
// Each table has a static loader that reads it once, at launch, and hands out its rows, which never
// change. Twelve loaders also keep live records. Their getters return the record itself: callers
// change it in place, and GameDataSave::SaveDatas writes it. Asking for an id that a table does not
// have throws.
#pragma once

namespace dw {

// Reads the save's scalars. A player who never finished the tutorial starts from an empty store.
void LoadSave();

// Loads every table and its live records, after LoadSave and once the device tier is known. An id
// in the save that no table has falls back to the starting one. A bad table is a FatalError, after
// which no save point writes anything.
void LoadTables();

// The loaders' share of a save point.
void StoreLiveRecords();

}  // namespace dw
