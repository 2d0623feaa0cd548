// Stand-ins for the services, for tests of the folders that call them. Each provides itself for as
// long as it exists. Wrap one in testing::NiceMock to let the calls that a test ignores pass.
#pragma once

#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "game/data/mission_objectives.h"
#include "game/services/analytics.h"
#include "game/services/blood_bars.h"
#include "game/services/hud.h"
#include "game/services/map_icons.h"
#include "game/services/missions.h"
#include "game/services/outfit.h"
#include "game/services/player_control.h"
#include "game/services/rewards.h"

namespace dw::test {

// The mocked methods are marked override, so a changed signature in the service stops the mock
// from compiling, rather than leaving it with a method that nobody calls.
struct MockAnalytics : services::AnalyticsService {
  // Provided before the test can set an expectation. A call that comes in between gets gMock's
  // default action, so set expectations before running the code that they cover.
  MockAnalytics() { Provide(); }

  MOCK_METHOD(void, FlurryTouched, (FlurryType, int), (override));
};

// gMock compares node pointers by address, so an expectation for one node does not match another
// that looks the same.
struct MockBloodBars : services::BloodBarService {
  MockBloodBars() { Provide(); }

  MOCK_METHOD(void, SetCurrentBlood, (Node*, int, int), (override));
  MOCK_METHOD(void, SetCurrentBloodEnable, (Node*, bool), (override));
  // The number comes before the node here, the other way round from SetCurrentBlood. Keep to that
  // order in expectations.
  MOCK_METHOD(void, GenerateEnemySubBlood, (int, Node*), (override));
};

// Nothing that is set here can be read back. A test whose code relies on GetCurrentColliderType
// must stub it, whatever targets were set before.
struct MockHud : services::HudService {
  MockHud() { Provide(); }

  MOCK_METHOD(void, EnableButtons, (), (override));
  MOCK_METHOD(void, DisableButtons, (), (override));
  MOCK_METHOD(void, ShowUICommon, (), (override));
  MOCK_METHOD(void, RecoverAdAfterMapHidden, (), (override));
  MOCK_METHOD(void, SetTutorialStep, (UIPlayingTutorialStep), (override));
  MOCK_METHOD(void, SetMapTutorialStep, (UIMapTutorialStep), (override));
  MOCK_METHOD(void, EnableAimCenterUI, (bool), (override));
  MOCK_METHOD(void, ShowAimFollowTagetUI, (), (override));
  MOCK_METHOD(void, HideAimFollowTagetUI, (), (override));
  MOCK_METHOD(void, SetAimFollowTarget, (Node*), (override));
  MOCK_METHOD(void, ShowHeadshoot, (), (override));
  MOCK_METHOD(void, UpdateGunBullets, (int, int), (override));
  MOCK_METHOD(void, CheckBuyBulletHints, (int), (override));
  MOCK_METHOD(void, CheckShootAndReloadButton, (), (override));
  MOCK_METHOD(void, CheckBloodHints, (), (override));
  MOCK_METHOD(void, SetHorseSprintEnable, (bool), (override));
  MOCK_METHOD(void, SetCurrentHorseSprint, (float), (override));
  MOCK_METHOD(void, SetUIFollowActive, (bool), (override));
  // The camera comes by reference. To expect one particular camera use testing::Ref, which
  // compares addresses.
  MOCK_METHOD(void, SetUIFollowTarget, (std::shared_ptr<const ColliderParam>, Camera&), (override));
  MOCK_METHOD(ColliderType, GetCurrentColliderType, (), (override));
  MOCK_METHOD(void, SetMissionTimeRegulator, (float), (override));
  MOCK_METHOD(void, DisableMissitonTimeRegulator, (), (override));
  MOCK_METHOD(void, UpdateMissionDescribeState, (), (override));
  MOCK_METHOD(void, CheckButtonMissionScale, (), (override));
};

struct MockMapIcons : services::MapIconService {
  MockMapIcons() { Provide(); }

  MOCK_METHOD(void, SetHintsActive, (MiniMapHintsType, Node*, bool), (override));
};

// Without stubs it answers as if no mission ran: IsInMission and ContainEnemy give false,
// GetEnemyLeft 0, GetNonTaskPerNpc and GetTargetPlayer null. SetTargetPlayer does not change what
// GetTargetPlayer returns.
struct MockMissions : services::MissionService {
  MockMissions() { Provide(); }

  MOCK_METHOD(bool, IsInMission, (), (override));
  MOCK_METHOD(void, PlayerEnterMissionRegion, (MissionUnlockType, int), (override));
  MOCK_METHOD(void, PlayerExitMissionRegion, (MissionUnlockType, int), (override));
  MOCK_METHOD(int, GetEnemyLeft, (ModelBonesType), (override));
  MOCK_METHOD(void, PlayerAttackedNpc, (Vec3), (override));
  MOCK_METHOD(void, KilledAI, (Player&), (override));
  MOCK_METHOD(Player*, GetNonTaskPerNpc, (ModelBonesType), (override));
  MOCK_METHOD(bool, ContainEnemy, (const PlayerBase&), (override));
  MOCK_METHOD(Player*, GetTargetPlayer, (), (override));
  MOCK_METHOD(void, SetTargetPlayer, (Player&), (override));
  // Written out rather than mocked, because gMock has no default value for a reference. The caller
  // gets the member below, which a test can fill beforehand or read afterwards.
  MissionSpecialData& SpecialData() override { return statistics; }

  // Belongs to the mock, so a reference from SpecialData must not outlive it.
  MissionSpecialData statistics;
};

struct MockOutfit : services::OutfitService {
  MockOutfit() { Provide(); }

  MOCK_METHOD(void, ChangedWeapon, (int, bool), (override));
  MOCK_METHOD(void, SetHorseParam, (int), (override));
  MOCK_METHOD(void, SetPlayerOnHorse, (), (override));
  MOCK_METHOD(void, MyHorseDie, (), (override));
  MOCK_METHOD(void, UpdatePlayerProperty, (), (override));
};

// Without stubs CanMaxRun is false and the aim target null. The camera tests stub the target with
// ON_CALL, which, unlike EXPECT_CALL, does not demand that the call happen.
struct MockPlayerControl : services::PlayerControlService {
  MockPlayerControl() { Provide(); }

  MOCK_METHOD(void, SubPlayerBlood, (int, Vec3), (override));
  MOCK_METHOD(bool, CanMaxRun, (), (override));
  MOCK_METHOD(Node*, GetAimTargetForCamera, (), (override));
};

struct MockRewards : services::RewardService {
  MockRewards() { Provide(); }

  MOCK_METHOD(void, AddPlayerGoods, (DropGoodsType, int), (override));
  // By default it returns false and leaves both out parameters as they were. A test that wants
  // goods must set them with SetArgReferee<1> and SetArgReferee<2> as well as return true.
  MOCK_METHOD(bool, GetDropGoods, (int, int&, int&), (override));
  MOCK_METHOD(void, AddDropItems, (Node&), (override));
  MOCK_METHOD(void, PlayerNearDropItem, (Node&), (override));
};

}  // namespace dw::test
