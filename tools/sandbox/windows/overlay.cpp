/*
 * Registers setups for the pieces drawn over the game: the controls, health bars, damage numbers,
 * notices, shared window parts and tutorial steps. They work on the overlay directly, without
 * going through the menu or starting play. ShowControls is the common base of the fight and the
 * tutorial steps, while the sample dialog and page are templates hung under UI_Manage's node.
 */
#include "engine/scene/template.h"
#include "game/data/loadout.h"
#include "game/data/save/game_data_save.h"
#include "game/overlay/common/time_left.h"
#include "game/overlay/pools/blood_bars.h"
#include "game/overlay/pools/damage_numbers.h"
#include "game/overlay/pools/drop_notices.h"
#include "game/overlay/ui_common.h"
#include "game/overlay/ui_manage.h"
#include "game/overlay/widgets/window_parts.h"
#include "sandbox/window_setup.h"

namespace dw::sandbox {
namespace {

Node& AddToInterface(std::string_view path) {
  return Template::Load(path).Instantiate(&UI_Manage::GetInstance()->GetNode());
}

void ShowControls() {
  GameDataSave::Gold = 12450;
  GameDataSave::Gem = 86;
  MyPlayerRealtimeData& player = MyPlayerLoader::GetMyPlayerRealtimeData();
  // Multiplying before dividing matters: 3 / 4 by itself is integer 0. A maximum of 100 gives 75.
  player.current_blood = player.max_blood * 3 / 4;
  for (const auto part : {UICommonType::MyJoystick, UICommonType::Blood, UICommonType::Coin_Gem}) {
    Overlay().Show(part);
  }
}

// Hangs a bare node from the camera to stand in for an enemy's neck, so the position is relative
// to the view. The node is also the key that ties the bar to its value, so the bar is generated
// before its blood is set. Blood is out of 100, and the damage number is the difference: 65 left
// shows a loss of -35, and 20 left shows -80.
void HurtSomebodyAt(Vec3 fromCamera, int blood) {
  const UI_Manage& manager = *UI_Manage::GetInstance();
  Node& neck = Node::Create("Neck", &Ref(GameCamera())->GetNode());
  neck.SetLocalPosition(fromCamera);
  manager.uiPlayingUIBloods->GenerateEnemyBlood(&neck);
  manager.uiPlayingUIBloods->SetCurrentBlood(&neck, blood, 100);
  manager.uiPlayingUISubBloods->GenerateEnemySubBlood(blood - 100, &neck);
}

void ShowFight() {
  ShowControls();
  HurtSomebodyAt({-1.5f, -0.5f, 6}, 65);
  HurtSomebodyAt({7, -2, 25}, 20);
  UI_Manage::GetInstance()->uiPlayingUISubBloods->ShowMyBloodSub(-12);
  UI_Manage::GetInstance()->ui_PlayingUIDropList->GenerateDropItem(DropGoodsType::BloodVial, 3);
  Overlay().uiScreenEffect->ShowScreenEffect(ScreenColorEffect::BloodRight);
  Node& countdown = AddToInterface("UIPrefab/Parts/TimeLeft");
  countdown.SetLocalPosition({0, 165, 0});
  countdown.Require<UI_TimeLeft>().SetTimeLeft(95);
}

void ShowPage() {
  Node& shelf = *AddToInterface("Sandbox/SamplePage").FindInSubtree("Goods");
  // Starts at 1, so the kind with value 0 gets no slot, and runs up to and including Diamond. The
  // kind's number doubles as the amount, so kind 3 is shown with 3.
  for (int kind = 1; kind <= static_cast<int>(DropGoodsType::Diamond); ++kind) {
    Node& slot = Template::Load("UIPrefab/Parts/ItemSlot").Instantiate(&shelf);
    slot.Require<UI_ItemSlot>().SetGoods(static_cast<DropGoodsType>(kind), kind);
  }
  Overlay().Show(UICommonType::Back);
  Overlay().Show(UICommonType::Coin_Gem);
  Overlay().uiWordHints->PlayDisappearAni("You need more gold for that.");
}

// The step is captured by value because the setup runs after this function has returned.
WindowSetup Tutorial(TutorialStep step) {
  return {[step] {
    ShowControls();
    Overlay().uiTutorial->SetTutorialShow(step);
  }};
}

const WindowSetups setups({
    {"loading", {[] { Overlay().Show(UICommonType::Loading); }, 1.2f}},
    {"overlay", {ShowFight, 0.35f}},
    {"parts-dialog", {[] { AddToInterface("Sandbox/SampleDialog"); }}},
    {"parts-page", {ShowPage}},
    {"tutorial-move", Tutorial(TutorialStep::SwipeMoveToDes)},
    {"tutorial-shoot", Tutorial(TutorialStep::ShootTheEnemy)},
    {"tutorial-narration", Tutorial(TutorialStep::Walk_WordsThisWest)},
});

}  // namespace
}  // namespace dw::sandbox
