// The mission windows: one container with four pages, of which one shows at a time, except that
// the give-up page opens over the failed page. Each page freezes play, takes the back key and
// animates by itself; the container only holds them, and stays active when they have closed.
//
//   UI_Manage::Send(UMM_MissionRelate_Show,
//                   UIMissionRelatePara{MissionRelateWindows::MissionAccept, UIWindows::PlayingUI,
//                                       MissionUnlockType::Main, 0});
#pragma once

#include "engine/ui/label.h"
#include "game/core/windows.h"
#include "game/data/missions.h"
#include "game/overlay/ui_window.h"

namespace dw {

class UI_MissionAccept;
class UI_MissionSuccess;
class UI_MissionFailed;
class UI_MissionGiveUp;

class UI_MissionRelate final : public WindowOf<UI_MissionRelate> {
 public:
  UI_MissionRelate() : WindowOf(UIAnimationType::Null, Play::Runs) {}
  void Describe(Fields& fields) override;

  // Needs a UIMissionRelatePara.
  void Show(const std::any& parameter) override;
  // All pages go at once, without their fade.
  void Hide(const std::any& parameter) override;
  void AnimationOutFinished() override {}
  // Those of the accept, success and failed pages.
  void EnableButtons() override;
  void DisableButtons() override;
  void KeyEscapeClicked() override {}

  void SetCurrentWindow(MissionRelateWindows window, UIWindows whichCallMe);
  // The failed page's, for the give-up page that opened over it.
  void RetryMission();
  void GiveUpMission();

  const UIMissionRelatePara& Para() const { return uiPara; }

 private:
  UIMissionRelatePara uiPara{};
  Ref<UI_MissionSuccess> uiMSuccess;
  Ref<UI_MissionFailed> uiMFailed;
  Ref<UI_MissionAccept> uiMAccept;
  Ref<UI_MissionGiveUp> uiMGiveUp;
};

using UI_MissionRelate_Creator = WindowCreator<UI_MissionRelate>;

// One reward: the goods' icon over "x" and the count.
class UI_MissionRewardItem final : public Component {
 public:
  void Describe(Fields& fields) override;

  void Show(DropGoodsType goodType, int num);
  void Hide() { GetNode().SetActiveWithChildren(false); }

 private:
  Ref<Sprite> spriteReward;
  Ref<Label> labelRewardNum;
};

// Shows the rewards in the first slots, and hides the rest. Those beyond the slots are dropped.
void ShowRewards(const std::vector<Ref<UI_MissionRewardItem>>& slots,
                 const std::vector<GoodsReward>& rewards);

// The two optional objectives as the success and failed pages list them: a row with a met or
// not-met icon and the objective's words.
struct ObjectiveRows {
  void Describe(Fields& fields);
  void SetWords(const MissionBaseOriData& mission);
  void SetMet(int row, bool met);

  Ref<Node> ExtraDescibe1, ExtraDescibe2;
  Ref<Sprite> spriteExtra1, spriteExtra2;
  Ref<Label> labelExtra1, labelExtra2;
};

// The words of an objective, 1 or 2, of a main or side mission.
std::string_view ObjectiveWords(const MissionBaseOriData& mission, int row);

// The main mission when one runs, else the side mission, by the save.
const MissionBaseOriData& MissionOfThePage();

}  // namespace dw
