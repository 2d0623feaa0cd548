/*
 * Rolls what the shop's chests offer and keeps the result in a saved record. CheckShouldRefresh
 * decides whether a chest is due, RefreshBox stamps the time and picks one slot for each rarity
 * through GenerateIndex, and GetBoxDropItem turns the saved slot back into an item of the drop
 * table. Only slot numbers are saved, so what is on offer also depends on the rows of that table,
 * which must be loaded before a roll or a lookup.
 */
#include "game/data/chests.h"

#include <set>

#include "engine/base/random.h"
#include "game/core/mathf_vec.h"
#include "game/data/save/game_data_save.h"
#include "game/data/save/live_records.h"
#include "game/data/texts/my_string.h"

namespace dw {
namespace {

// In 64 bits, so that the product with the int cd_time is worked out in 64 bits as well.
constexpr int64_t kSecondsPerHour = 3600;

// A field description only borrows its name, so one that is put together has to be kept.
template <class First, class Second>
std::string_view MemberName(const First& first, const Second& second) {
  // A set never moves its strings when it grows, so the views handed out earlier stay valid.
  // Describing the record again finds the same names and adds nothing.
  static std::set<std::string> names;
  return *names.insert(fmt::format("{}{}", first, second)).first;
}

}  // namespace

void BoxOriData::Describe(Fields& fields) {
  fields("ID", ID).Required("box_type", boxType)("name", name);
  fields("price_gold", price_gold)("price_gem", price_gem)("cd_time", cd_time);
}

void BoxDropOriData::Describe(Fields& fields) {
  // Bound by reference, so the fields below are tied to the row's own slots and not to a copy.
  auto& [a, b, c, d] = items;
  fields("ID", ID)("box_id", box_id)("quality", quality);
  fields.Required("item1_type", a.type)("item1_id", a.id)("item1_num", a.num);
  fields.Required("item2_type", b.type)("item2_id", b.id)("item2_num", b.num);
  fields.Required("item3_type", c.type)("item3_id", c.id)("item3_num", c.num);
  fields.Required("item4_type", d.type)("item4_id", d.id)("item4_num", d.num);
}

// Saved flat, as WoodenRefreshTime, WoodenVeryRareIndex, ..., HasLaterRewardWooden, and so on.
void BoxRealtimeData::Describe(Fields& fields) {
  for (const BoxType type : EnumValues<BoxType>()) {
    Chest& chest = Of(type);
    fields(MemberName(type, "RefreshTime"), chest.RefreshTime);
    for (const BoxDropLevel level : EnumValues<BoxDropLevel>()) {
      fields(MemberName(type, fmt::format("{}Index", level)), chest.Index[static_cast<int>(level)]);
    }
  }
  for (const BoxType type : EnumValues<BoxType>()) {
    Chest& chest = Of(type);
    fields(MemberName("HasLaterReward", type), chest.HasLaterReward);
    fields(MemberName("boxDropType", type), chest.laterReward.type);
    fields(MemberName("boxDropID", type), chest.laterReward.id);
    fields(MemberName("boxDropNum", type), chest.laterReward.num);
  }
}

void BoxRealtimeData::RefreshBox(BoxType boxType) {
  // A value that names no chest is dropped here, before Of would throw on it.
  if (EnumName(boxType).empty()) return;
  Chest& chest = Of(boxType);
  // A roll made at time 0 is due again as soon as the server's time is known.
  chest.RefreshTime = MathfVec::ServeTimeReady() ? MathfVec::GetServeSecondsTime() : 0;
  for (const BoxDropLevel level : EnumValues<BoxDropLevel>()) {
    chest.Index[static_cast<int>(level)] = GenerateIndex(BoxDropLoader::RowID(boxType, level));
  }
}

// Draws among the slots not yet owned. If slots 0 and 2 are owned, wanted holds 1 and 3, and a
// draw of 0 or 1 from that list gives slot 1 or 3. When all are owned, any slot may come up, so
// there is always an offer.
int BoxRealtimeData::GenerateIndex(int boxDropID) {
  const auto& items = BoxDropLoader::GetBoxDropOriData(boxDropID).items;
  const int slots = static_cast<int>(items.size());
  std::vector<int> wanted;
  for (int slot = 0; slot < slots; ++slot) {
    if (!BoxDropLoader::isBoxDropOwend(items[slot].type, items[slot].id)) wanted.push_back(slot);
  }
  if (wanted.empty()) return Random::Shared().Below(slots);
  return wanted[Random::Shared().Below(static_cast<int>(wanted.size()))];
}

void BoxLoader::LoadData() {
  ReadRows(MyString::BoxsDir);
  record_ =
      ReadRecord<BoxRealtimeData>(GameDataSave::BoxRealtimeData_Name).value_or(BoxRealtimeData());
}

void BoxLoader::SaveBoxRealtimeData() { StoreRecord(GameDataSave::BoxRealtimeData_Name, record_); }

// Only the flag is cleared; the stale item stays in laterReward and means nothing while the flag
// is false.
void BoxLoader::ForgetUnknownRewards() {
  for (BoxRealtimeData::Chest& chest : record_.chests) {
    if (!ItemExists(chest.laterReward.type, chest.laterReward.id)) chest.HasLaterReward = false;
  }
}

void BoxLoader::CheckShouldRefresh(int BoxID) {
  const BoxOriData& box = rows_.At(BoxID);
  const int64_t rolled = record_.Of(box.boxType).RefreshTime;
  const auto isDue = [&] {
    return MathfVec::ServeTimeReady() &&
           MathfVec::GetServeSecondsTime() - rolled > box.cd_time * kSecondsPerHour;
  };
  // A chest that has never rolled does so even without the server's time, so it has something to
  // offer. Otherwise more than the full wait must have passed: with cd_time 8 that is 28800
  // seconds, and the roll comes from second 28801 on. While the time is unknown, a chest that has
  // rolled keeps its offer.
  if (rolled < 0 || isDue()) record_.RefreshBox(box.boxType);
}

std::optional<RewardItem> BoxLoader::GetBoxDropItem(BoxType boxType, BoxDropLevel boxDropLevel) {
  const auto& items =
      BoxDropLoader::GetBoxDropOriData(BoxDropLoader::RowID(boxType, boxDropLevel)).items;
  const int slot = record_.Of(boxType).Index.at(static_cast<size_t>(boxDropLevel));
  if (slot < 0 || slot >= std::ssize(items)) return std::nullopt;
  return items[slot];
}

bool BoxLoader::IsBoxDropOwend(BoxType boxType, BoxDropLevel boxDropLevel) {
  const std::optional<RewardItem> item = GetBoxDropItem(boxType, boxDropLevel);
  return !item || BoxDropLoader::isBoxDropOwend(item->type, item->id);
}

bool BoxDropLoader::isBoxDropOwend(BoxDropType boxDropType, int ID) {
  // Answered before any lookup, so GenerateIndex keeps a horse among the wanted slots even if the
  // player has it.
  if (boxDropType == BoxDropType::Horse) return false;
  const std::optional<Equipment> equipment = FindEquipment(boxDropType, ID);
  return equipment && equipment->own;
}

}  // namespace dw
