#pragma once

#include "game/menus/mission_relate/mission_relate.h"
#include "game/menus/video_ads_button.h"

namespace dw {

// A mission has failed. Out of time, the step can only be retried; after a death he may also pay
// to continue, watch a video to, or give the mission up. Now and then a failure brings an ad, the
// special offer or a hint.
class UI_MissionFailed final : public UI_Window {
 public:
  UI_MissionFailed() : UI_Window(UIAnimationType::Alpha_Scale, Play::Frozen) {}
  void Describe(Fields& fields) override;

  // `window` is one of the two failed pages.
  void Show(UI_MissionRelate& container, MissionRelateWindows window,
            const UIMissionRelatePara& para);
  void Hide(const std::any& parameter) override;
  void KeyEscapeClicked() override;

  void RetryMission();
  void ContinueMission(bool isFree);
  void GiveUpMission();

  // The failures that the ads and hints go by. A success starts the count again.
  static inline int MissionFailedTimesForAds = 0;

 private:
  void BindButtons() override;
  void AnimationInFinished() override;
  void OnUpdate() override { videoAds.Poll(); }

  void FillMission();
  void OfferContinues();
  // False when the hint for giving up a side mission was shown in place of an ad.
  bool CountSameMissionFailure();
  void ShowAdOrHint();
  void VisitShop();
  static void CloseTutorial();
  static void CloseFailureHint();

  Ref<UI_MissionRelate> uiMissionRelate;
  Ref<Button> buttonRetry, buttonRetry2, buttonContinue, buttonGiveUp, buttonStore;
  VideoAdsButton videoAds;
  Ref<Label> lMissionName;
  Ref<Node> objectRetry, objectRetryContinue;
  ObjectiveRows rows;
  Ref<Node> objectCost;
  Ref<Node> objectFreeContinue;
  Ref<Label> lFreeTimes;
  PriceType priceType = PriceType::Gem;
  int price = 0;
  UIMissionRelatePara uiMissionRelPara{};
  MissionUnlockType lastMissionType = MissionUnlockType::Daily;
  int lastMissionID = -1;
  int sameMissionFailedNum = 0;
  MissionUnlockType missionType = MissionUnlockType::Main;
  int missionID = 0;
};

}  // namespace dw
