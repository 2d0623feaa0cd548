// What lies about for the taking: the drops of the dead, and the whisky bottles.
#pragma once

#include <array>

#include "game/core/scenes.h"
#include "game/data/table/table.h"
#include "game/data/texts/my_string.h"

namespace dw {

// One draw picks at most one of the entries, by their cumulative chances.
struct DropItemOriData {
  struct Entry {
    int id = 0;            // a goods row; no entry when below 0
    int min = 0, max = 0;  // the count, both included
    float prob = 0;
  };

  int ID = 0;
  std::array<Entry, 3> items;

  void Describe(Fields& fields);
};

struct CollectableOriData {
  int ID = 0;
  float Pos_X = 0, Pos_Y = 0, Pos_Z = 0;
  GameScenes gameScene{};
  int hidden = 0;  // 1: only a mission step places it

  Vec3 Position() const { return {Pos_X, Pos_Y, Pos_Z}; }

  void Describe(Fields& fields);
};

struct CollectableRealtimeData {
  int ID = 0;
  bool destroy = false;  // it has been collected

  void Describe(Fields& fields);
};

struct DropItemLoader : TableLoader<DropItemOriData, 35> {
  static void LoadData() { ReadRows(MyString::DropItemDir); }
  static const DropItemOriData& GetDropItemOriData(int ID) { return rows_.At(ID); }
  static const std::vector<int>& GetDropItemKindIDs() { return rows_.IDs(); }
};

class CollectableLoader : public TableLoader<CollectableOriData, 50> {
 public:
  static void LoadData();
  static void SaveCollectableRealTimeData();

  static const CollectableOriData& GetCollectableOriData(int ID) { return rows_.At(ID); }
  static const Table<CollectableOriData>& GetCollectableOriData() { return rows_; }
  static const std::vector<int>& GetCollectableKindIDs() { return rows_.IDs(); }
  static CollectableRealtimeData& GetCollectableRealtimeData(int kindID);
  static Table<CollectableRealtimeData>& GetCollectableRealtimeData() { return records_; }

 private:
  static inline Table<CollectableRealtimeData> records_;
};

}  // namespace dw
