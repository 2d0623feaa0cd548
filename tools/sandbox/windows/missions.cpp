/*
 * Registers named setups that bring up the mission windows over play. Each enters play first, then
 * sends UI_Manage a message with the page, PlayingUI and main mission 0. The result pages go
 * through FightFirst, which accepts that mission and fills in its counters; the offer skips this.
 */
#include "game/menus/mission_relate/mission_relate.h"
#include "game/missions/mission_ctrl.h"
#include "game/overlay/ui_manage.h"
#include "sandbox/window_setup.h"

namespace dw::sandbox {
namespace {

using enum MissionRelateWindows;

void ShowPage(MissionRelateWindows page) {
  UI_Manage::Send(UI_Manage_Message::UMM_MissionRelate_Show,
                  UIMissionRelatePara{page, UIWindows::PlayingUI, MissionUnlockType::Main, 0});
}

void OfferFirst() {
  EnterPlay();
  ShowPage(MissionAccept);
}

// In the first mission's fight, with one of its two objectives met.
void FightFirst() {
  EnterPlay();
  MissionCtrl::GetInstance()->AcceptMission(MissionUnlockType::Main, 0);
  MissionCtrl::GetInstance()->m_dMissionSpecialData.HeadShotNum = 2;
  MissionCtrl::GetInstance()->m_dMissionSpecialData.HitSumNum = 10;
}

void ShowInFight(MissionRelateWindows page) {
  FightFirst();
  ShowPage(page);
}

const WindowSetups setups({
    {"mission-accept", {OfferFirst}},
    {"mission-success", {[] { ShowInFight(MissionSuccess); }}},
    {"mission-failed", {[] { ShowInFight(MissionFailed_RetryContinue); }}},
    {"mission-failed-time", {[] { ShowInFight(MissionFailed_Retry); }}},
    {"mission-give-up", {[] {
       // The failure page opens first, and half a second passes before the window's instance is
       // asked to switch to the give-up page.
       ShowInFight(MissionFailed_RetryContinue);
       RunFor(0.5f);
       UI_MissionRelate::GetInstance()->SetCurrentWindow(MissionGiveUp, UIWindows::MissionRelateUI);
     }}},
});

}  // namespace
}  // namespace dw::sandbox
