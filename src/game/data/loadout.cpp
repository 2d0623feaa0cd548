/*
 * Loads the player's base stats from the table and decides what is carried, worn and ridden.
 * LoadData checks the starting ids first, then either takes the saved loadout and repairs it or
 * builds a new one from the row. One list of slots drives the checking, the equipping and the
 * repair, so a new kind of equipment needs its entry there as well as its fields. Equipping a
 * starting item also marks it as owned in that item's own record.
 */
#include "game/data/loadout.h"

#include "game/data/rewards.h"
#include "game/data/save/game_data_save.h"
#include "game/data/save/live_records.h"
#include "game/data/texts/my_string.h"

namespace dw {
namespace {

constexpr std::string_view kResource = MyString::MyPlayerDir;

using Row = MyPlayerOriData;
using Loadout = MyPlayerRealtimeData;

struct Slot {
  std::string_view column;
  BoxDropType kind;
  // Pointers to members let one loop read the row and write the loadout for whichever slot it is
  // at.
  int Row::*starting;
  int Loadout::*equipped;

  bool IsWeapon() const { return kind == BoxDropType::Guns || kind == BoxDropType::Knifes; }
};

constexpr Slot kSlots[] = {
    {"pistol_ID", BoxDropType::Guns, &Row::pistol_ID, &Loadout::pistol_ID},
    {"long_gun_ID", BoxDropType::Guns, &Row::long_gun_ID, &Loadout::long_gun_ID},
    {"knife_ID", BoxDropType::Knifes, &Row::knife_ID, &Loadout::knife_ID},
    {"head_ID", BoxDropType::Clothes, &Row::head_ID, &Loadout::head_ID},
    {"body_ID", BoxDropType::Clothes, &Row::body_ID, &Loadout::body_ID},
    {"pant_ID", BoxDropType::Clothes, &Row::pant_ID, &Loadout::pant_ID},
    {"horse_ID", BoxDropType::Horse, &Row::horse_ID, &Loadout::horse_ID},
};

// Guns and knives may be absent, so -1 fits long_gun_ID, while clothes and the horse have to name
// an existing item.
bool Fits(const Slot& slot, int ID) {
  return ItemExists(slot.kind, ID) || (slot.IsWeapon() && ID < 0);
}

void EquipStartingItem(const Slot& slot, const Row& row, Loadout& loadout) {
  const int ID = row.*slot.starting;
  loadout.*slot.equipped = ID;
  // A negative id has no record to mark. For the others the lookup relies on LoadData having put
  // the starting ids through Fits.
  if (ID >= 0) FindEquipment(slot.kind, ID)->own = true;
}

Loadout StartingLoadout(const Row& row) {
  Loadout loadout;
  loadout.max_blood = loadout.current_blood = row.blood;
  loadout.isUsingGun = true;
  loadout.gun_kind_ID = row.gun_ID;
  for (const Slot& slot : kSlots) EquipStartingItem(slot, row, loadout);
  return loadout;
}

// Repairs slot by slot, so that one unknown id costs only its own slot. The slots come before the
// gun in hand, because that falls back on the pistol, which has to be repaired by then.
void ReplaceUnknownItems(const Row& row, Loadout& loadout) {
  for (const Slot& slot : kSlots) {
    const int ID = loadout.*slot.equipped;
    // Nothing in play takes the pistol away, so a save without one has lost it.
    const bool lostPistol = slot.equipped == &Loadout::pistol_ID && ID < 0;
    // With -1 in both gun slots, the pistol is put back and the long gun stays empty.
    if (lostPistol || !Fits(slot, ID)) EquipStartingItem(slot, row, loadout);
  }
  // The gun in hand has to be one that is carried.
  if (!ItemExists(BoxDropType::Guns, loadout.gun_kind_ID)) loadout.gun_kind_ID = loadout.pistol_ID;
}

}  // namespace

void MyPlayerOriData::Describe(Fields& fields) {
  fields("name", name)("blood", blood)("gun_ID", gun_ID);
  fields("pistol_ID", pistol_ID)("long_gun_ID", long_gun_ID)("knife_ID", knife_ID);
  fields("head_ID", head_ID)("body_ID", body_ID)("pant_ID", pant_ID)("horse_ID", horse_ID);
  fields("walk_speed", walk_speed)("run_speed", run_speed)("acc", acc)("dec", dec);
}

void MyPlayerRealtimeData::Describe(Fields& fields) {
  fields("max_blood", max_blood)("current_blood", current_blood);
  fields("isUsingGun", isUsingGun)("gun_kind_ID", gun_kind_ID);
  fields("pistol_ID", pistol_ID)("long_gun_ID", long_gun_ID)("knife_ID", knife_ID);
  fields("head_ID", head_ID)("body_ID", body_ID)("pant_ID", pant_ID)("horse_ID", horse_ID);
}

void MyPlayerLoader::LoadData() {
  TableReader(kResource).ReadRow(0, Fields::Of(myOriData_));
  // The starting ids are checked even when there is a save, since the repair may fall back on
  // them.
  for (const Slot& slot : kSlots) {
    if (!Fits(slot, myOriData_.*slot.starting)) {
      RefuseCell(kResource, 0, slot.column, "there is no such item");
    }
  }
  if (const auto stored = ReadRecord<Loadout>(GameDataSave::MyPlayerRealTimeData_Name)) {
    myRealtimeData_ = *stored;
    ReplaceUnknownItems(myOriData_, myRealtimeData_);
  } else {
    myRealtimeData_ = StartingLoadout(myOriData_);
  }
}

void MyPlayerLoader::SaveMyPlayerRealtimeData() {
  StoreRecord(GameDataSave::MyPlayerRealTimeData_Name, myRealtimeData_);
}

}  // namespace dw
