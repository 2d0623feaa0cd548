/*
 * Turns a tutorial step into fingers, a touch circle, a backdrop and banners. SetTutorialShow
 * looks up the step's Recipe, Follow applies it, FinishStep adds what is special to the step, and
 * curStep is stored last. Most recipes clear the screen first; the others build on what earlier
 * steps left there, so for them the order of steps matters. HintsSprintHorse and the methods for
 * words work beside the recipes and leave curStep alone.
 */
#include "game/overlay/common/tutorial_overlay.h"

#include "game/overlay/widgets/screen_adaptors.h"

namespace dw {
namespace {

using tutorial::Fit;
using tutorial::SwipePath;
using tutorial::TapSpot;

// Spots are measured from the centre of the screen, so under Shrink one multiplication moves them
// in with the page: at a scale of 0.5, (-62, 152.8) becomes (-31, 76.4).
Vec2 OnScreen(Vec2 spot, Fit fit) {
  return fit == Fit::Spread ? DeviceUtil::ResetPos(spot) : spot * DeviceUtil::SquareScale();
}

void TapFinger(Node& finger, const TapSpot& spot) {
  finger.SetActiveWithChildren(true);
  // The same finger may have been swiping, and a position tween still running would overwrite the
  // spot set next.
  finger.Require<TweenPosition>().SetEnabled(false);
  finger.SetLocalPosition({OnScreen(spot.FingerPos, spot.fit), 0});
  finger.Require<TweenScale>().Restart();
}

void SwipeFinger(Node& finger, const SwipePath& path) {
  finger.SetActiveWithChildren(true);
  // Stopping the tap's tween can leave the finger at any size in its pulse, hence the scale of 1
  // below. IsPointingAtControl also relies on this tween being off during a swipe.
  finger.Require<TweenScale>().SetEnabled(false);
  finger.SetLocalScale(Vec3(1));
  auto& swipe = finger.Require<TweenPosition>();
  swipe.from = OnScreen(path.FingerFrom, path.fit);
  swipe.to = OnScreen(path.FingerTo, path.fit);
  swipe.Restart();
}

// A line of narration has tweens that lead away: it slides off as its alpha runs from 1 to 0.
void FadeIn(Node& line) {
  // Since the alpha tween leads from 1 to 0, playing it in reverse brings the line in. The slide
  // is stopped and put back to its start, because an earlier SlideAway may have left the line at
  // the far end.
  line.SetActiveWithChildren(true);
  auto& slide = line.Require<TweenPosition>();
  slide.SetEnabled(false);
  slide.SetProgress(0);
  auto& fade = line.Require<TweenAlpha>();
  fade.PlayReverse();
  fade.ResetToBeginning();
}

void SlideAway(Node& line) {
  line.Require<TweenPosition>().Restart();
  line.Require<TweenAlpha>().Restart();
}

}  // namespace

// What a step puts on screen; an empty or null member leaves that part out. The node pointers are
// borrowed from the component, so a recipe is built, followed and dropped within one call.
struct UI_Common_Tutorial::Recipe {
  bool reset = true;
  bool backdrop = false;
  // No recipe sets both tap and swipe, as they drive the same finger. Follow runs the swipe last,
  // so it would take the finger over and leave the tap's circle behind.
  std::optional<TapSpot> tap = {};
  std::optional<SwipePath> swipe = {};
  std::vector<Node*> banners = {};
  Node* leaves = nullptr;
  Node* fadesIn = nullptr;
};

void UI_Common_Tutorial::Describe(Fields& fields) {
  fields("objectFinger", objectFinger)("objectFinger2", objectFinger2);
  fields("objectTouchCircle", objectTouchCircle)("objectWordsHints", objectWordsHints);
  fields("objectBlackBack", objectBlackBack)("objectForScale", objectForScale);
  fields("wordsSwipeMoveToDes", wordsSwipeMoveToDes)("wordsSwipeToMove", wordsSwipeToMove);
  fields("wordsSwipeToLook", wordsSwipeToLook)("wordsShootTheEnemy", wordsShootTheEnemy);
  fields("wordsDrawYourGun", wordsDrawYourGun)("wordsBuyKnife", wordsBuyKnife);
  fields("wordsKillTheEnemy", wordsKillTheEnemy)("wordsPickDrop", wordsPickDrop);
  fields("wordsGetBlood", wordsGetBlood)("WordsUseBlood", WordsUseBlood);
  fields("wordsCallHorse", wordsCallHorse)("wordsGoToTheTown", wordsGoToTheTown);
  fields("wordsMiniTapTheRightTime", wordsMiniTapTheRightTime)("wordsReload", wordsReload);
  fields("wordsBuyWeapon", wordsBuyWeapon)("wordsMissionFailedClose", wordsMissionFailedClose);
  fields("wordsThisWest", wordsThisWest)("wordsYouNotNew", wordsYouNotNew);
  fields("wordsButDuYou", wordsButDuYou)("wordsAndWhat", wordsAndWhat);
}

UI_Common_Tutorial::Recipe UI_Common_Tutorial::RecipeOf(TutorialStep step) const {
  using enum TutorialStep;
  switch (step) {
    case MainMenuStart:
      return {.backdrop = true, .tap = tutorial::MainStart};
    case SwipeMoveToDes:
      return {.swipe = tutorial::SwipeMoveToTopDes,
              .banners = {wordsSwipeToMove, wordsSwipeMoveToDes, wordsSwipeToLook}};
    case ShootTheEnemy:
      return {.tap = tutorial::DrawYourGun,
              .banners = {wordsShootTheEnemy, wordsDrawYourGun, wordsReload}};
    case ClickStore:
      return {.tap = tutorial::ClickStore, .banners = {wordsBuyKnife}};
    case ShopClickWeapon:
      return {.backdrop = true, .tap = tutorial::ClickWeapon, .banners = {wordsShootTheEnemy}};
    case ShopScrollWeapon:
      return {.backdrop = true, .swipe = tutorial::ScrollToKnife};
    case ShopWaitingClickBuy:
      return {.backdrop = true, .tap = tutorial::ClickBuy};
    case ShopWaitingClickBack:
    case MapClickBack:
      return {.backdrop = true, .tap = tutorial::ClickBack};
    case UseKnifeAttack:
      return {.banners = {wordsKillTheEnemy}};
    case GoPickDrops:
      return {.banners = {wordsPickDrop}};
    case PickdedBlood:
      // Without a reset the banner of GoPickDrops stays up, so FinishStep takes that one down.
      return {.reset = false, .tap = tutorial::ClickMap, .banners = {wordsGetBlood}};
    case MapClickUse:
      return {.backdrop = true, .tap = tutorial::ClickUseBlood, .banners = {WordsUseBlood}};
    case CallHorse:
      return {.tap = tutorial::ClickCallHorse, .banners = {wordsCallHorse}};
    case RidingHorse:
      return {.banners = {wordsGoToTheTown}};
    case Walk_WordsThisWest:
      return {.fadesIn = wordsThisWest};
    // From here to Walk_DisappearWords each step sends off the line that the step before it
    // brought in. The steps must come in order: going from Walk_WordsYouNotNew straight to
    // Walk_WordsAndWhat would leave wordsYouNotNew standing, as nothing is reset.
    case Walk_WordsYouNotNew:
      return {.reset = false, .leaves = wordsThisWest, .fadesIn = wordsYouNotNew};
    case Walk_WordsButDoYou:
      return {.reset = false, .leaves = wordsYouNotNew, .fadesIn = wordsButDuYou};
    case Walk_WordsAndWhat:
      return {.reset = false, .leaves = wordsButDuYou, .fadesIn = wordsAndWhat};
    case Walk_DisappearWords:
      return {.reset = false, .leaves = wordsAndWhat};
    case QuickDraw_MoveLeft:
      return {.swipe = tutorial::SwipeMoveToLeftDes, .banners = {wordsMiniTapTheRightTime}};
    case QuickDraw_MoveRight:
      return {.swipe = tutorial::SwipeMoveToRightDes, .banners = {wordsMiniTapTheRightTime}};
    case Dart_MoveTop:
      return {.swipe = tutorial::SwipeDartDes};
    case QuickDrawTap:
      return {.tap = tutorial::QuickDrawTapScreen};
    case Claim7DailyReward:
      return {.backdrop = true, .tap = tutorial::Click7DayReward};
    case UpgradWeapon:
      return {.tap = tutorial::ClickUpdagraWeapon};
    case MissionFailedBuyWeapon:
      return {.tap = tutorial::ClickMissionFailedBuyWeapon, .banners = {wordsBuyWeapon}};
    case MissionFailedCloseGiveUp:
      return {.tap = tutorial::ClickMissionFailedClose, .banners = {wordsMissionFailedClose}};
    case MapItem0_Expand:
    case MapItem1_Expand:
    case MapItem2_Expand:
    case MapItem3_Expand:
    case MapItem4_Expand:
      // The five values must stay consecutive in the enum, since their distance from the first is
      // the row: MapItem3_Expand gives 3, and so the height -118.3. A row above 4 would read past
      // the table of heights.
      return {.tap = tutorial::ClickMapExpand(static_cast<int>(step) -
                                              static_cast<int>(MapItem0_Expand))};
    case ClickSideMission:
      return {.tap = tutorial::ClickSideMission};
    default:
      // Null, EnmeyDied and FinishedAll come here and leave the screen as it is; FinishStep then
      // hides everything for FinishedAll.
      return {.reset = false};
  }
}

void UI_Common_Tutorial::SetTutorialShow(TutorialStep step) {
  // The duel asks for these on every frame, and the swipe must run on.
  const bool steers =
      step == TutorialStep::QuickDraw_MoveLeft || step == TutorialStep::QuickDraw_MoveRight;
  if (steers && step == curStep) return;
  // Follow must run before FinishStep, since its reset would hide the second finger that
  // FinishStep shows for SwipeMoveToDes.
  Follow(RecipeOf(step));
  FinishStep(step);
  curStep = step;
}

void UI_Common_Tutorial::Follow(const Recipe& recipe) {
  // The reset switches the whole tree off, so it has to come before anything is switched on.
  if (recipe.reset) Reset();
  if (recipe.backdrop) objectBlackBack->SetActiveWithChildren(true);
  if (recipe.tap) {
    TapFinger(*objectFinger, *recipe.tap);
    PulseCircle(*recipe.tap);
  }
  if (recipe.swipe) SwipeFinger(*objectFinger, *recipe.swipe);
  // Switched on without its children, so that only the banners named by the recipe are added.
  if (!recipe.banners.empty() || recipe.fadesIn) objectWordsHints->SetActive(true);
  for (Node* banner : recipe.banners) banner->SetActiveWithChildren(true);
  if (recipe.leaves) SlideAway(*recipe.leaves);
  if (recipe.fadesIn) FadeIn(*recipe.fadesIn);
}

// What only one step does.
void UI_Common_Tutorial::FinishStep(TutorialStep step) {
  switch (step) {
    case TutorialStep::SwipeMoveToDes:
      // The second finger shows the look gesture on the right half while the first swipes on the
      // left.
      return SwipeFinger(*objectFinger2, tutorial::SwipeToLook);
    case TutorialStep::ShopClickWeapon:
      return objectBlackBack->Require<TweenAlpha>().Restart();
    case TutorialStep::PickdedBlood:
      return wordsPickDrop->SetActiveWithChildren(false);
    case TutorialStep::FinishedAll:
      // Forgets the banners set aside by HideAllWordsTemp, so that a later RecoverWordsList cannot
      // bring them back.
      HideWordsList.clear();
      return Hide();
    default:
      return;
  }
}

void UI_Common_Tutorial::Reset() {
  // Hides the node with all its children, then switches on just the node and objectForScale.
  // Fingers, backdrop and banners stay off until the recipe asks for them.
  Hide();
  GetNode().SetActive(true);
  objectForScale->SetActive(true);
}

void UI_Common_Tutorial::PulseCircle(const TapSpot& spot) {
  // Some spots have no circle, such as ClickMissionFailedClose; the finger then taps alone.
  if (!spot.CirclePos) return;
  objectTouchCircle->SetActiveWithChildren(true);
  objectTouchCircle->SetLocalPosition({OnScreen(*spot.CirclePos, spot.fit), 0});
  objectTouchCircle->Require<TweenAlpha>().Restart();
  objectTouchCircle->Require<TweenScale>().Restart();
}

void UI_Common_Tutorial::HintsSprintHorse() {
  // The fingers swap roles here: the second taps and the first swipes. IsPointingAtControl looks
  // at the first one only, so this hint does not count as asking for a tap.
  TapFinger(*objectFinger2, tutorial::ClickHorseSprint);
  SwipeFinger(*objectFinger, tutorial::SwipeMoveToTopDes);
  PulseCircle(tutorial::ClickHorseSprint);
}

void UI_Common_Tutorial::HideFinger() {
  for (Node* pointer : {objectFinger, objectFinger2, objectTouchCircle}) {
    pointer->SetActiveWithChildren(false);
  }
}

bool UI_Common_Tutorial::IsPointingAtControl() const {
  // An enabled scale tween is the mark of a tapping finger, because TapFinger starts it and
  // SwipeFinger turns it off.
  const bool taps = objectFinger->IsLive() && objectFinger->Require<TweenScale>().IsEnabled();
  // The gun is aimed with the mouse, and fired with its button.
  return objectBlackBack->IsLive() || (taps && curStep != TutorialStep::ShootTheEnemy);
}

void UI_Common_Tutorial::HideWords(TutorialWords word) {
  const std::pair<TutorialWords, Node*> banners[] = {
      {TutorialWords::SwipeToMove, wordsSwipeToMove},
      {TutorialWords::ShootTheEnemy, wordsShootTheEnemy},
      {TutorialWords::DrawYourGun, wordsDrawYourGun},
      {TutorialWords::KillTheEnemy, wordsKillTheEnemy},
      {TutorialWords::MiniTapTheRightTime, wordsMiniTapTheRightTime},
      {TutorialWords::Reload, wordsReload}};
  for (const auto& [named, banner] : banners) {
    if (named == word) banner->SetActiveWithChildren(false);
  }
}

void UI_Common_Tutorial::ShowWords(TutorialWords word) {
  if (word != TutorialWords::MiniTapTheRightTime) return;
  // The parents are switched on as well, so the banner can appear even after Hide.
  GetNode().SetActive(true);
  objectForScale->SetActive(true);
  objectWordsHints->SetActive(true);
  wordsMiniTapTheRightTime->SetActiveWithChildren(true);
}

void UI_Common_Tutorial::HideAllWordsTemp() {
  // Calls should alternate with RecoverWordsList. A second call in a row empties the list, and the
  // banners it held are already inactive, so they are not collected again.
  HideWordsList.clear();
  for (Node* banner : objectWordsHints->Children()) {
    if (!banner->IsActive() || banner == wordsSwipeToLook || banner == wordsReload) continue;
    HideWordsList.emplace_back(banner);
    banner->SetActiveWithChildren(false);
  }
}

void UI_Common_Tutorial::RecoverWordsList() {
  objectForScale->SetActive(true);
  objectWordsHints->SetActive(true);
  // The exchange empties the list as it is read, so a repeated call brings back no banner twice.
  for (Node* banner : std::exchange(HideWordsList, {})) banner->SetActiveWithChildren(true);
}

}  // namespace dw
