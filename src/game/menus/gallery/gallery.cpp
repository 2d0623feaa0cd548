/*
 * Turns the player's mission lists into a carousel of character cards and keeps the words and the
 * stage model in step with the card in the middle. Each show rebuilds the list of characters, fits
 * the number of cards to it and centres the first one a frame later. After that a timer polls the
 * carousel, and whichever card it reports becomes the current character. The shop's preview stage
 * is taken on showing and given back when the closing animation ends.
 */
#include "game/menus/gallery/gallery.h"

#include <algorithm>

#include "game/data/texts/my_string.h"
#include "game/device/android_interact.h"
#include "game/menus/pause.h"
#include "game/menus/quest_log/quest_log.h"
#include "game/overlay/ui_manage.h"
#include "game/services/shop.h"

namespace dw {
namespace {

using enum AnimalType;
using Cast = std::vector<std::vector<AnimalType>>;

// Whom the player meets in each mission, by its id.
const Cast kMetInMainMission = {
    {Sheriff},          {Pro02}, {Cowboy7}, {Groom},   {Blacksmith}, {Liar}, {Villager01},
    {Cowboy5, Cowboy2}, {Liar},  {Cowboy7}, {Sheriff}, {Pro02},
};
// The position in the table is the mission's id, counted apart from the main missions: side
// mission 9 brings Cowboy2 and Cowboy5. A new mission needs its entry at its own id.
const Cast kMetInSideMission = {
    {Shopowner}, {Groom},      {Pro02},      {Pro02},      {Sheriff},
    {Sheriff},   {Villager01}, {Villager01}, {Villager01}, {Cowboy2, Cowboy5},
    {Cowboy7},   {Cowboy3},    {Cowboy3},
};

bool Contains(const std::vector<AnimalType>& types, AnimalType type) {
  return std::ranges::count(types, type) > 0;
}

// Keeps the order of first meeting: adding Liar and Groom to a list of Groom gives Groom, Liar.
void AddMissing(std::vector<AnimalType>& types, const std::vector<AnimalType>& more) {
  for (const AnimalType type : more) {
    if (!Contains(types, type)) types.push_back(type);
  }
}

std::vector<AnimalType> MetIn(const std::vector<int>& missionIDs, const Cast& cast) {
  std::vector<AnimalType> types;
  for (const int id : missionIDs) {
    // An id outside the table adds nobody instead of reading past its end.
    if (id >= 0 && id < static_cast<int>(cast.size())) AddMissing(types, cast[id]);
  }
  return types;
}

}  // namespace

// --- The cards

void UI_Character_AnimalItem::UpdateState(AnimalType type) {
  animalType = type;
  labelName->SetText(MyString::GetUICharacterName(type));
}

// --- The window

void UI_Character::Describe(Fields& fields) {
  UI_Window::Describe(fields);
  fields("uiScrollView", uiScrollView)("uiGrid", uiGrid)("ItemTemplate", ItemTemplate);
  fields("buttonBack", buttonBack)("uiModelUI", uiModelUI);
  fields("labelName", labelName)("labelDescribe", labelDescribe)("labelWords", labelWords);
  fields("uicenterOnchild", uicenterOnchild);
}

void UI_Character::BindButtons() {
  OnBack(*buttonBack, [] { UI_Manage::Send(UI_Manage_Message::UMM_Character_Hide); });
}

void UI_Character::Show(const std::any& parameter) {
  UI_Window::Show(parameter);
  // A parameter that holds no window leaves the earlier caller in place.
  if (const UIWindows* caller = FindParameter<UIWindows>(parameter)) whichCallMe = *caller;
  services::Shop().ShowCharacterStage(*uiModelUI);
  CreateItems();
  AndroidInteract::showFeatureView(AndroidInteract::FeatureViewPosType::MIDDLE);
  // Starts the timer by which OnUpdate looks for a newly centred card.
  m_TimeRegulator.ResetPeriodTime(1);
}

void UI_Character::Hide(const std::any& parameter) {
  // The pause window beneath still needs the host's view, so it is taken down here only when that
  // window is not showing.
  if (!UI_Pause_Creator::IsShowing()) AndroidInteract::hideFeatureView();
  UI_Window::Hide(parameter);
}

// The stage is kept until the animation is over; given up in Hide, the model would go while the
// window is still visible.
void UI_Character::AnimationOutFinished() {
  services::Shop().HideCharacterStage();
  UI_Window::AnimationOutFinished();
}

std::vector<AnimalType> UI_Character::GetUnlockMainType() {
  return MetIn(UI_ReplayMission::GetMainMissionIDs(), kMetInMainMission);
}

std::vector<AnimalType> UI_Character::GetUnlockBranchType() {
  return MetIn(UI_ReplayMission::GetBranchMissionIDs(), kMetInSideMission);
}

void UI_Character::GetUnlockAnimalType() {
  unlockType = GetUnlockMainType();
  // Main characters stand first, and one met in both kinds of mission keeps his earlier place.
  AddMissing(unlockType, GetUnlockBranchType());
}

void UI_Character::CreateItems() {
  GetUnlockAnimalType();
  // Cards are reused between shows: with 5 cards and 7 characters, two more are made.
  while (animalItems.size() < unlockType.size()) {
    Node& card = ItemTemplate.Instantiate(&uiGrid->GetNode());
    card.SetLocalPose(Vec3(0), kNoRotation, Vec3(1));
    animalItems.emplace_back(card.Require<UI_Character_AnimalItem>());
  }
  // At once, from the last: the carousel lets go of a card that is destroyed.
  while (animalItems.size() > unlockType.size()) {
    Destroy(&animalItems.back()->GetNode());
    animalItems.pop_back();
  }
  // Every card is labelled again, since a reused one may have stood for another character.
  for (size_t i = 0; i < unlockType.size(); ++i) animalItems[i]->UpdateState(unlockType[i]);
  uiGrid->Reposition();
  uiScrollView->ResetPosition();
  constexpr std::string_view kCentring = "CentreFirstCard";
  // A window reopened at once would otherwise have two centring routines at work.
  StopRoutines(kCentring);
  StartRoutine(CentreFirstCardNextFrame(), kCentring);
}

// Once the cards have taken their places and sizes.
Routine UI_Character::CentreFirstCardNextFrame() {
  co_await NextFrame();
  uiScrollView->ResetPosition();
  uicenterOnchild->SetEnabled(false);
  uicenterOnchild->SetEnabled(true);
  // With nobody met yet there is no first card to centre, and front() on an empty list is
  // undefined.
  if (animalItems.empty()) co_return;
  uicenterOnchild->CentreOn(animalItems.front()->GetNode());
  // Fills in the words at once rather than at the timer's next end.
  if (const std::optional<int> centred = CentredIndex()) UpdateState(*centred);
}

void UI_Character::OnUpdate() {
  if (!m_TimeRegulator.IsTimeEnd()) return;
  m_TimeRegulator.ReEnableRegulator();
  if (const std::optional<int> centred = CentredIndex()) UpdateState(*centred);
}

std::optional<int> UI_Character::CentredIndex() const {
  const Node* centred = uicenterOnchild->Centred();
  if (!centred) return std::nullopt;
  const auto card = std::ranges::find_if(animalItems, [&](const UI_Character_AnimalItem* item) {
    // Matches by the node's identity, so a centred node that belongs to none of the list's cards
    // gives no index.
    return item && &item->GetNode() == centred;
  });
  if (card == animalItems.end()) return std::nullopt;
  return static_cast<int>(card - animalItems.begin());
}

void UI_Character::UpdateState(int index) {
  // Throws on an index without a card; both callers here pass one that CentredIndex has just
  // found.
  const AnimalType type = animalItems.at(index)->animalType;
  services::Shop().NpcChanged(type);
  curAnimalType = type;
  labelName->SetText(MyString::GetUICharacterName(type));
  labelDescribe->SetText(MyString::GetUICharacterDescribe(type));
  labelWords->SetText(MyString::GetUICharacterWords(type));
}

}  // namespace dw
