/*
 * Takes a chest from its four candidates to a reward handed out. UI_Shop_BoxInfo shows the
 * candidates and the countdown, and sells an early roll for gems. For a paid chest, TakeReward
 * settles and saves the reward first; UI_Shop_BoxOpen then plays its timed steps and passes that
 * same ChestReward to UI_Shop_BoxInfo_Get, which just shows it. The panels share BoxLoader's
 * realtime data, where HasLaterReward decides between a new draw and goods still waiting. Chests
 * travel by id, and TypeOf gives the type under which that data is kept.
 */
#include "game/shop/chests.h"

#include "engine/base/random.h"
#include "game/core/mathf_vec.h"
#include "game/data/clothes.h"
#include "game/data/goods.h"
#include "game/data/save/game_data_save.h"
#include "game/data/texts/my_string.h"
#include "game/data/weapons.h"
#include "game/overlay/ui_common.h"
#include "game/overlay/ui_manage.h"
#include "game/overlay/widgets/render_to_texture.h"
#include "game/services/analytics.h"
#include "game/services/rewards.h"
#include "game/shop/equipment_list.h"
#include "game/shop/preview.h"
#include "game/shop/shop_window.h"

namespace dw {
namespace {

constexpr int64_t kSecondsPerHour = 3600;
constexpr int kGemsPerHour = 2;

BoxType TypeOf(int boxID) { return BoxLoader::GetBoxOriData(boxID).boxType; }

// How a candidate or a reward looks. Only the four kinds that a chest can hold have a look.
struct ItemLook {
  std::string sprite;
  std::string name;
  // Goods show a count and never the owned mark; the other kinds show no count.
  bool isGoods = false;
};

// Empty for any other kind, so callers must check before they draw.
std::optional<ItemLook> LookOf(const RewardItem& item) {
  switch (item.type) {
    case BoxDropType::Clothes: {
      const ClothesOriData& clothes = ClothesLoader::GetClothesOriDataID(item.id);
      return ItemLook{std::string(MyString::ClothesUIName.at(clothes.src_index)), clothes.name};
    }
    case BoxDropType::Guns:
      // Several gun ids in a row share one picture, one id for each level from 0 to kMaxLevel, so
      // the division drops the level. Knives use the same picture table, from entry 22 on.
      return ItemLook{
          std::string(MyString::UIShopWeaponName.at(item.id / (GunLoader::kMaxLevel + 1))),
          GunLoader::GetGunOriData(item.id).name};
    case BoxDropType::Knifes:
      return ItemLook{std::string(MyString::UIShopWeaponName.at(item.id + 22)),
                      KnifeLoader::GetKnifeOriData(item.id).name};
    case BoxDropType::Goods: {
      const GoodsOriData& goods = GoodsLoader::GetGoodsOriData(item.id);
      return ItemLook{std::string(MyString::GetDropItemUIName(goods.dropGoodsType)), goods.name,
                      true};
    }
    default:
      return std::nullopt;
  }
}

bool IsOwned(const RewardItem& item) { return BoxDropLoader::isBoxDropOwend(item.type, item.id); }

// Null when there is no stage; Bind tests for that, and the opening then runs without a picture.
UI_Shop_Model* Stage() { return UI_Shop_Model::GetInstance().Get(); }

}  // namespace

// --- The rules

std::string ChestCountdownText(int64_t remainingSeconds) {
  // A time already past is clamped, so the text never shows a minus sign: -5 gives "00:00:00" and
  // 3661 gives "01:01:01".
  const int64_t left = std::max<int64_t>(remainingSeconds, 0);
  return fmt::format("{:02}:{:02}:{:02}", left / kSecondsPerHour, left % kSecondsPerHour / 60,
                     left % 60);
}

int ChestRefreshPrice(int64_t remainingSeconds) {
  // Adding 3599 before the division rounds up to whole hours. 1 and 3600 seconds both cost 2 gems,
  // 3601 seconds cost 4, and 0 or less costs nothing.
  const int64_t hoursBegun =
      (std::max<int64_t>(remainingSeconds, 0) + kSecondsPerHour - 1) / kSecondsPerHour;
  return static_cast<int>(kGemsPerHour * hoursBegun);
}

// The levels lie end to end on [0, 1], and the first upper bound above the roll wins. With nothing
// owned the bounds are 0.04, 0.19 and 0.44, so a roll of 0.10 is Rare and 0.50 is Common. With
// both owned they are 0, 0 and 0.35, so 0.10 becomes Uncommon. The tests must stay strict and in
// this order: an owned level has an empty range, which even a roll of 0 cannot hit.
BoxDropLevel DrawBoxDropLevel(bool veryRareOwned, bool rareOwned, float roll) {
  const float veryRare = veryRareOwned ? 0 : 0.04f;
  const float rare = veryRare + (rareOwned ? 0 : 0.15f);
  const int owned = int{veryRareOwned} + int{rareOwned};
  const float uncommon = rare + std::array{0.25f, 0.30f, 0.35f}[owned];
  if (roll < veryRare) return BoxDropLevel::VeryRare;
  if (roll < rare) return BoxDropLevel::Rare;
  if (roll < uncommon) return BoxDropLevel::Uncommon;
  return BoxDropLevel::Common;
}

std::optional<int64_t> ChestSecondsLeft(int boxID) {
  if (!MathfVec::ServeTimeReady()) return std::nullopt;
  const BoxOriData& box = BoxLoader::GetBoxOriData(boxID);
  // RefreshTime is a moment in server seconds while cd_time is in hours. A chest with a cd_time of
  // 8 that rolled 1000 seconds ago has 28800 - 1000 = 27800 seconds left, shown as "07:43:20" and
  // priced at 16 gems. The result goes negative once the time has passed.
  const int64_t rolled = BoxLoader::GetBoxRealtimeData().Of(box.boxType).RefreshTime;
  return rolled - MathfVec::GetServeSecondsTime() + box.cd_time * kSecondsPerHour;
}

MaterialPtr ChestMaterial(int ID, const std::array<MaterialPtr, kBoxTypes>& materials) {
  // The check comes before the cast, since a negative id would turn into a huge index. Callers
  // take null as "leave the material as it is".
  if (ID < 0 || ID >= kBoxTypes) return nullptr;
  return materials[static_cast<size_t>(ID)];
}

// --- The panel

void UI_Shop_BoxInfo::Describe(Fields& fields) {
  fields("uiHelp", uiHelp)("objectRefresh", objectRefresh)("buttonRefresh", buttonRefresh);
  fields("buttonHelp", buttonHelp)("lRefreshTime", lRefreshTime)("sRefreshCost", sRefreshCost);
  fields("lRefreshCost", lRefreshCost);
  // Field names count from 1 and the arrays from 0. ShowCandidate uses the value of BoxDropLevel
  // as the index, so the numbered slots must follow the order of that enum.
  fields("objectItems1", objectItems[0])("sItem1", sItem[0])("lItem1", lItem[0]);
  fields("sOwned1", sOwned[0]);
  fields("objectItems2", objectItems[1])("sItem2", sItem[1])("lItem2", lItem[1]);
  fields("sOwned2", sOwned[1]);
  fields("objectItems3", objectItems[2])("sItem3", sItem[2])("lItem3", lItem[2]);
  fields("sOwned3", sOwned[2]);
  fields("objectItems4", objectItems[3])("sItem4", sItem[3])("lItem4", lItem[3]);
  fields("sOwned4", sOwned[3]);
}

void UI_Shop_BoxInfo::OnCreate() {
  buttonRefresh->clicked.Connect(*this, [this] {
    PlayUiSound(AudioName::ui_button_normal);
    RefreshClicked();
  });
  buttonHelp->clicked.Connect(*this, [this] {
    PlayUiSound(AudioName::ui_button_normal);
    HelpClicked();
  });
}

// The node is switched on with all its children first, so whatever must stay hidden is hidden
// after that.
void UI_Shop_BoxInfo::Show(int id) {
  boxID = id;
  GetNode().SetActiveWithChildren(true);
  uiHelp->Hide(true);
  UpdateState(id);
  EnableButtons();
  m_tTimeRegulator.ResetPeriodTime(kPollSeconds);
  // Opens the help by itself once; the flag keeps later visits from doing so.
  if (!GameDataSave::HasShowBoxHelp) {
    PlayUiSound(AudioName::ui_button_normal);
    HelpClicked();
    GameDataSave::HasShowBoxHelp = true;
  }
  // Without the server's time there is neither a countdown nor a price, so the paid roll is not
  // offered. This stays last, because the activation above reaches children too.
  if (!MathfVec::ServeTimeReady()) objectRefresh->SetActiveWithChildren(false);
}

void UI_Shop_BoxInfo::UpdateState(int id) {
  // A tapped card fills the panel for its own chest, and the countdown and the paid roll follow.
  boxID = id;
  // Has to run before the candidates are read, or a chest whose time is up would still be drawn
  // with its old ones.
  BoxLoader::CheckShouldRefresh(id);
  const BoxType type = TypeOf(id);
  for (const BoxDropLevel level : EnumValues<BoxDropLevel>()) {
    // A level without an item leaves its slot as it was.
    if (const std::optional<RewardItem> item = BoxLoader::GetBoxDropItem(type, level))
      ShowCandidate(static_cast<int>(level), *item);
  }
  // What it says is enough here: a due roll has just been made, or waits for the next poll.
  UpdateCountdown();
}

void UI_Shop_BoxInfo::ShowCandidate(int slot, const RewardItem& item) {
  const std::optional<ItemLook> look = LookOf(item);
  if (!look) return;
  sItem[slot]->SetSprite(look->sprite);
  lItem[slot]->SetText(look->isGoods ? fmt::format("{}", item.num) : "");
  // Set both ways on every call, since the same slot serves one chest after another.
  sOwned[slot]->GetNode().SetActiveWithChildren(!look->isGoods && IsOwned(item));
}

bool UI_Shop_BoxInfo::UpdateCountdown() {
  const std::optional<int64_t> left = ChestSecondsLeft(boxID);
  if (!left) return false;
  lRefreshTime->SetText(ChestCountdownText(*left));
  // The result is true from -1 downwards. At 0 or less the price below is left untouched.
  if (*left <= 0) return *left < 0;
  // RefreshClicked charges this stored value, so the player pays the price last shown on the label
  // rather than one worked out at the tap.
  priceInt = ChestRefreshPrice(*left);
  lRefreshCost->SetText(fmt::format("{}", priceInt));
  return false;
}

void UI_Shop_BoxInfo::OnUpdate() {
  // Polling every 0.2 seconds keeps the seconds on the label moving without formatting the text on
  // each frame.
  if (!m_tTimeRegulator.IsTimeEnd()) return;
  m_tTimeRegulator.ReEnableRegulator();
  if (UpdateCountdown()) UpdateState(boxID);
}

void UI_Shop_BoxInfo::RefreshClicked() {
  // Too few gems lead to the store, and neither the purse nor the chest changes.
  if (GameDataSave::Gem < priceInt) return SendToStore(PriceType::Gem);
  GameDataSave::AddGem(-priceInt);
  BoxLoader::GetBoxRealtimeData().RefreshBox(TypeOf(boxID));
  // Has to follow RefreshBox, since it reads the candidates back from the chest's data to redraw
  // them.
  UpdateState(boxID);
  Overlay().uiBackMoneyBlood->UpdateMoney();
  services::Analytics().FlurryTouched(FlurryType::chest_refresh, 1);
  // The gems and the new roll reach the save together, whatever is written before the next save.
  GameDataSave::SaveDatas();
}

void UI_Shop_BoxInfo::HelpClicked() { uiHelp->Show(); }

void UI_Shop_BoxInfo::EnableButtons() {
  buttonRefresh->SetEnabled(true);
  buttonHelp->SetEnabled(true);
}

void UI_Shop_BoxInfo::DisableButtons() {
  buttonRefresh->SetEnabled(false);
  buttonHelp->SetEnabled(false);
}

// --- The reward

void UI_Shop_BoxInfo_Get::Describe(Fields& fields) {
  ShopGiftPopup::Describe(fields);
  fields("buttonDrop", buttonDrop)("buttonLater", buttonLater)("lTitle", lTitle);
  fields("lDescribe", lDescribe)("lItemName", lItemName)("sItem1", sItem1)("lItem1", lItem1);
  fields("objectRewardLater", objectRewardLater)("objectRewardNow", objectRewardNow);
}

void UI_Shop_BoxInfo_Get::OnCreate() {
  ShopGiftPopup::OnCreate();
  buttonDrop->clicked.Connect(*this, [this] {
    // Throws the waiting goods away, so the next opening draws afresh. It comes before Close,
    // which fills the list again, and the cards choose between Buy and Open by this flag. Later
    // leaves the flag set.
    BoxLoader::GetBoxRealtimeData().Of(TypeOf(boxID)).HasLaterReward = false;
    Close();
  });
  buttonLater->clicked.Connect(*this, [this] { Close(); });
}

// Changes the purse or the equipment and the save, but no window, so it can run before any panel
// opens. Call it once for each opening: a second call draws or takes another reward. The item may
// be empty, in which case nothing is handed out.
ChestReward UI_Shop_BoxInfo_Get::TakeReward(int id) {
  const BoxType type = TypeOf(id);
  BoxRealtimeData::Chest& chest = BoxLoader::GetBoxRealtimeData().Of(type);
  ChestReward reward;
  // Waiting goods go before any draw, so a chest holds one kept reward at most.
  if (chest.HasLaterReward) {
    reward.item = chest.laterReward;
  } else {
    const BoxDropLevel level = DrawBoxDropLevel(
        BoxLoader::IsBoxDropOwend(type, BoxDropLevel::VeryRare),
        BoxLoader::IsBoxDropOwend(type, BoxDropLevel::Rare), Random::Shared().Range(0, 1));
    reward.item = BoxLoader::GetBoxDropItem(type, level);
  }
  // Points into the local reward, so reward.item must not be assigned again below this line.
  const RewardItem* item = reward.item ? &*reward.item : nullptr;
  if (item && (item->type == BoxDropType::Clothes || item->type == BoxDropType::Guns ||
               item->type == BoxDropType::Knifes)) {
    // Equipment needs no room, so it is marked as owned at once and is never kept.
    FindEquipment(item->type, item->id)->own = true;
  } else if (item && item->type == BoxDropType::Goods) {
    const DropGoodsType goods = GoodsLoader::GetGoodsOriData(item->id).dropGoodsType;
    reward.kept = !GoodsLoader::GetGoodHasEnooughSpace(goods, item->num);
    if (!reward.kept) services::Rewards().AddPlayerGoods(goods, item->num);
    // Written in both cases. Goods that now fit clear the flag and cannot be taken twice; goods
    // that still do not fit are stored again and go on waiting.
    chest.HasLaterReward = reward.kept;
    if (reward.kept) chest.laterReward = *item;
  }
  // The price is gone and the reward goes to the save with it.
  GameDataSave::SaveDatas();
  return reward;
}

void UI_Shop_BoxInfo_Get::Show(int id) { ShowTaken(id, TakeReward(id)); }

void UI_Shop_BoxInfo_Get::ShowTaken(int id, const ChestReward& reward) {
  boxID = id;
  // ShowReward switches one of the two reward groups off and neither of them on, so it has to come
  // after Open.
  Open();
  ShowReward(id, reward);
}

void UI_Shop_BoxInfo_Get::ShowReward(int id, const ChestReward& reward) {
  const std::optional<ItemLook> look = reward.item ? LookOf(*reward.item) : std::nullopt;
  if (look) {
    sItem1->SetSprite(look->sprite);
    lItem1->SetText(look->isGoods ? fmt::format("x{}", reward.item->num) : "");
    lItemName->SetText(look->name);
  }
  // A kind that no chest should hold shows nothing, and is not kept.
  (reward.kept ? objectRewardNow : objectRewardLater)->SetActiveWithChildren(false);

  constexpr std::array<std::string_view, kBoxTypes> kTitles{"WOODEN CHEST", "BRONZE CHEST",
                                                            "SILVER CHEST", "GOLDEN CHEST"};
  constexpr std::array<std::string_view, kBoxTypes> kDescriptions{
      "You find this in the Wooden Chest:", "You find this in the Bronze Chest:",
      "You find this in the Silver Chest:", "You find this in the Golden Chest:"};
  // The type's value picks the texts, so both tables must keep the order of BoxType. A value
  // beyond them makes at() throw.
  const auto index = static_cast<size_t>(TypeOf(id));
  lTitle->SetText(kTitles.at(index));
  lDescribe->SetText(kDescriptions.at(index));

  // Brings the windows behind the popup up to date with a reward handed out earlier. The panel is
  // given its own boxID, not id, so it stays on the chest it was showing.
  if (uiBoxInfo) uiBoxInfo->UpdateState(uiBoxInfo->boxID);
  if (uiShop) uiShop->uiEquipmentList->UpdateItemState();
  Overlay().uiBackMoneyBlood->UpdateMoney();
}

void UI_Shop_BoxInfo_Get::OkClicked() {
  PlayUiSound(AudioName::ui_button_close);
  Hide(false);
}

// Drop and Later: the cards show Buy or Open again.
void UI_Shop_BoxInfo_Get::Close() {
  PlayUiSound(AudioName::ui_button_close);
  if (uiShop) uiShop->uiEquipmentList->SetEquipList(ShopWindow::Box);
  Hide(false);
}

void UI_Shop_BoxInfo_Get::EnableButtons() {
  ShopGiftPopup::EnableButtons();
  buttonDrop->SetEnabled(true);
  buttonLater->SetEnabled(true);
}

void UI_Shop_BoxInfo_Get::DisableButtons() {
  ShopGiftPopup::DisableButtons();
  buttonDrop->SetEnabled(false);
  buttonLater->SetEnabled(false);
}

// --- The opening

void UI_Shop_BoxOpen::Describe(Fields& fields) {
  fields("uiBoxGet", uiBoxGet)("WoodenMat", WoodenMat)("BrozenMat", BrozenMat);
  fields("SivlerMat", SivlerMat)("GoldenMat", GoldenMat);
  fields.Optional("BoxRender1InitPos", BoxRender1InitPos)
      .Optional("BoxRender1InitEaglur", BoxRender1InitEaglur);
  fields.Optional("BoxRender2InitPos", BoxRender2InitPos)
      .Optional("BoxRender2InitEaglur", BoxRender2InitEaglur);
  fields("uiTexture", uiTexture);
}

// Looks the parts up once for each set: a call with the same set returns early, while a new one is
// searched again. A node missing from the set raises an error that names its path.
bool UI_Shop_BoxOpen::Bind() {
  UI_Shop_Model* stage = Stage();
  if (!stage || !stage->openBoxSet) return false;
  if (set_ == stage->openBoxSet) return true;
  set_ = stage->openBoxSet;
  Node& set = *set_;
  const auto find = [&](std::string_view path) -> Node& {
    if (Node* node = set.Find(path)) return *node;
    throw Error("the chest opening has no {}", path);
  };
  BoxRender1 = find("Chest/Body").Require<Renderer>();
  BoxRender2 = find("Chest/Lid").Require<Renderer>();
  BoxAnimation = find("Chest").Require<AnimationIgnoreTimescale>();
  effectAnimation = find("Light").Require<AnimationIgnoreTimescale>();
  boxEffect = find("Flash");
  particle1 = find("Sparks").Require<ParticleIgnoreTimeScale>();
  particle2 = find("Stars").Require<ParticleIgnoreTimeScale>();
  return true;
}

// Starts the sequence that OnUpdate carries on. The reward is copied, because it is shown only
// after the steps have run out. Timer and state are set before Bind, so that without a stage the
// steps still lead to the reward popup.
void UI_Shop_BoxOpen::Show(int id, const ChestReward& reward) {
  boxID = id;
  reward_ = reward;
  GetNode().SetActiveWithChildren(true);
  // Hide must pop a listener with this same object and method, so change the two together.
  UI_Manage::GetInstance()->PushInputEscapeLisener({*this, &UI_Shop_BoxOpen::SwallowBackKey});
  m_tTimeRegulator.ResetPeriodTime(kOpeningSeconds);
  openBoxState = OpenBoxState::OpenningBox;
  // Without its stage the chest is still paid for and handed out, only not seen opening.
  if (!Bind()) return;
  set_->SetActiveWithChildren(true);
  if (auto* camera = set_->FindInSubtree("Camera"))
    uiTexture->texture = camera->Require<RenderToTexture>().GetRenderTexture();

  // Body and lid return to their starting pose before the clip plays, so an opening does not begin
  // where the last one left them.
  BoxRender1->GetNode().SetLocalPosition(BoxRender1InitPos);
  BoxRender1->GetNode().SetLocalEuler(BoxRender1InitEaglur);
  BoxRender2->GetNode().SetLocalPosition(BoxRender2InitPos);
  BoxRender2->GetNode().SetLocalEuler(BoxRender2InitEaglur);
  if (MaterialPtr metal = ChestMaterial(id, {WoodenMat, BrozenMat, SivlerMat, GoldenMat})) {
    BoxRender1->SetSharedMaterial(metal);
    BoxRender2->SetSharedMaterial(metal);
  }
  BoxAnimation->Play(kBoxClip, false, true);
  effectAnimation->Play(kEffectClip, false, false);
  // Sparks and flash stay off until ShowBoxEffect lights them.
  particle1->GetNode().SetActiveWithChildren(false);
  particle2->GetNode().SetActiveWithChildren(false);
  boxEffect->SetActiveWithChildren(false);
}

// One regulator times all the steps, set anew at each change: 1.3 seconds for the lid, 0.1 until
// the flash, 0.5 of sparks, so the reward comes after about 1.9 seconds.
void UI_Shop_BoxOpen::OnUpdate() {
  switch (openBoxState) {
    case OpenBoxState::OpenningBox:
      if (!m_tTimeRegulator.IsTimeEnd()) return;
      openBoxState = OpenBoxState::ShowBoxEffect;
      m_tTimeRegulator.ResetPeriodTime(kEffectDelaySeconds);
      return;
    case OpenBoxState::ShowBoxEffect:
      if (!m_tTimeRegulator.IsTimeEnd()) return;
      if (set_) {
        boxEffect->SetActiveWithChildren(true);
        // Started for 1.5 seconds, but Hide switches the set off about 0.5 seconds from here.
        particle1->Play(kParticleSeconds);
        particle2->Play(kParticleSeconds);
      }
      openBoxState = OpenBoxState::ShowParticle;
      m_tTimeRegulator.ResetPeriodTime(kParticleWaitSeconds);
      return;
    case OpenBoxState::ShowParticle:
      if (!m_tTimeRegulator.IsTimeEnd()) return;
      openBoxState = OpenBoxState::WaitingFinish;
      return;
    case OpenBoxState::WaitingFinish:
      // The opening goes first, giving up the back key and its stage before the popup opens.
      Hide();
      uiBoxGet->ShowTaken(boxID, reward_);
      return;
  }
}

void UI_Shop_BoxOpen::Hide() {
  if (const Ref<UI_Manage> manager = UI_Manage::GetInstance())
    manager->PopInputEscapeLisener({*this, &UI_Shop_BoxOpen::SwallowBackKey});
  GetNode().SetActiveWithChildren(false);
  if (set_) set_->SetActiveWithChildren(false);
}

// --- The help

void UI_Shop_BoxHelp::OkClicked() {
  PlayUiSound(AudioName::ui_button_close);
  Hide(false);
}

void UI_Shop_BoxHelp::BackKeyPressed() {
  // The back key counts as a tap on OK, and does nothing while that button is disabled.
  if (OkEnabled()) OkClicked();
}

// --- The chest on the stage

void UI_Shop_Model_BoxCtrl::Describe(Fields& fields) {
  fields("WoodenMat", WoodenMat)("BrozenMat", BrozenMat)("SivlerMat", SivlerMat);
  fields("GoldenMat", GoldenMat);
}

void UI_Shop_Model_BoxCtrl::SetCurrentBox(int ID) {
  GetNode().SetActiveWithChildren(true);
  // Found on the first call and kept. The node needs children named Body and Lid.
  if (!BoxRender1) BoxRender1 = GetNode().Find("Body")->Require<Renderer>();
  if (!BoxRender2) BoxRender2 = GetNode().Find("Lid")->Require<Renderer>();
  if (MaterialPtr metal = ChestMaterial(ID, {WoodenMat, BrozenMat, SivlerMat, GoldenMat})) {
    BoxRender1->SetSharedMaterial(metal);
    BoxRender2->SetSharedMaterial(metal);
  }
}

}  // namespace dw
