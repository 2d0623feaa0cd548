// The fingers, backdrop and banners that show the player what to do next. It knows nothing of the
// tutorial's progress: whoever does tells it the step.
//
// The fingers point at fixed spots (tutorial_spots.h), so the controls must lie there.
#pragma once

#include <vector>

#include "engine/ui/tween.h"
#include "game/overlay/common/tutorial_spots.h"

namespace dw {

NAMED_ENUM(TutorialStep, Null, MainMenuStart, SwipeMoveToDes, ShootTheEnemy, ClickStore,
           ShopClickWeapon, ShopScrollWeapon, ShopWaitingClickBuy, ShopWaitingClickBack,
           UseKnifeAttack, EnmeyDied, GoPickDrops, PickdedBlood, MapClickUse, MapClickBack,
           CallHorse, RidingHorse, Walk_WordsThisWest, Walk_WordsYouNotNew, Walk_WordsButDoYou,
           Walk_WordsAndWhat, Walk_DisappearWords, FinishedAll, QuickDraw_MoveLeft,
           QuickDraw_MoveRight, Dart_MoveTop, QuickDrawTap, Claim7DailyReward, UpgradWeapon,
           MissionFailedBuyWeapon, MissionFailedCloseGiveUp, MapItem0_Expand, MapItem1_Expand,
           MapItem2_Expand, MapItem3_Expand, MapItem4_Expand, ClickSideMission);

enum class TutorialWords {
  SwipeToMove,
  ShootTheEnemy,
  DrawYourGun,
  ClickWeapon,
  KillTheEnemy,
  PickDrop,
  GetBlood,
  CallHorse,
  MiniTapTheRightTime,
  Reload
};

class UI_Common_Tutorial final : public Component {
 public:
  void Describe(Fields& fields) override;

  void SetTutorialShow(TutorialStep step);
  // The step last shown, also after Hide.
  TutorialStep GetCurStep() const { return curStep; }
  void Hide() { GetNode().SetActiveWithChildren(false); }
  void HideFinger();
  // One finger taps the sprint button while the other pushes the joystick.
  void HintsSprintHorse();
  // Whether it is asking for a tap, for which a mouse must be free.
  bool IsPointingAtControl() const;

  // Not every banner can be switched by itself; the others are left as they are.
  void HideWords(TutorialWords word);
  void ShowWords(TutorialWords word);
  // Takes the banners away while a window is open, and brings them back.
  void HideAllWordsTemp();
  void RecoverWordsList();

 private:
  struct Recipe;
  Recipe RecipeOf(TutorialStep step) const;
  void Follow(const Recipe& recipe);
  void FinishStep(TutorialStep step);
  void Reset();
  void PulseCircle(const tutorial::TapSpot& spot);

  Ref<Node> objectFinger, objectFinger2, objectTouchCircle;
  Ref<Node> objectWordsHints, objectBlackBack, objectForScale;
  Ref<Node> wordsSwipeMoveToDes, wordsSwipeToMove, wordsSwipeToLook, wordsShootTheEnemy,
      wordsDrawYourGun, wordsBuyKnife, wordsKillTheEnemy, wordsPickDrop, wordsGetBlood,
      WordsUseBlood, wordsCallHorse, wordsGoToTheTown, wordsMiniTapTheRightTime, wordsReload,
      wordsBuyWeapon, wordsMissionFailedClose;
  // The narration of the walk into town.
  Ref<Node> wordsThisWest, wordsYouNotNew, wordsButDuYou, wordsAndWhat;

  TutorialStep curStep = TutorialStep::Null;
  std::vector<Ref<Node>> HideWordsList;
};

}  // namespace dw
