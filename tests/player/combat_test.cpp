/*
 * Plays out gunfire, reloading, knife work, aim assist, death and mission statistics in the
 * running game, with dummies as victims. A typical test takes up a gun with set rounds, turns the
 * camera on a point, fires through the input pool and reads the victim's blood and the magazine.
 * The order matters: the aim is taken from where the camera stands, so bodies are placed before
 * it. The missions are a mock whose statistics the game fills in.
 */
#include "engine/input/input.h"
#include "engine/scene/template.h"
#include "engine/shell/frame.h"
#include "game/core/scene_status.h"
#include "game/data/loot.h"
#include "game/data/save/game_data_save.h"
#include "game/data/texts/param_data.h"
#include "game/world/zones/pickups.h"
#include "player/player_fixture.h"

namespace dw::test {
namespace {

using namespace MyCtrlPlayerStates;
using testing::_;
using testing::Return;

class Combat : public PlayerTest {
 protected:
  // By default the mock takes whichever body it is asked about for an enemy.
  Combat() { ON_CALL(missions, ContainEnemy).WillByDefault(Return(true)); }

  // Lets go of the trigger once the blow has landed and waits for the knife to come to rest, so
  // that a second call starts a new stab. The state is held by reference, so each poll sees its
  // current value.
  void StabOnce() {
    InputPool::buttonShootPressing = true;
    const auto& step = Ctrl().Data().currentKnifeAttackState;
    bot.WaitUntil("a stab", [&] { return step == KnifeAttackStates::KnifeAfterHit; });
    InputPool::buttonShootPressing = false;
    bot.WaitUntil("its end", [&] { return step == KnifeAttackStates::KnifeOnHandsIdle; });
  }
};

// The collider's centre is given in its node's own space.
Vec3 CentreOf(const BoxCollider& box) { return box.GetNode().ToWorld(box.centre); }

// The pistol does 20: a body shot leaves 80 of 100, and a head shot takes 40 more and leaves 40.
TEST_F(Combat, AShotHurtsTheBodyOnceAndTheHeadTwiceAndTheGunGoesAwayByItself) {
  TakeUp(kRustyPocket, 6, 0);
  Player& outlaw = Dummy(AnimalType::Cowboy1, {0, 8});
  AimAt(outlaw.UpHalfBody->Position());
  FireOnce();
  EXPECT_EQ(BloodOf(outlaw), 80);
  EXPECT_EQ(Ctrl().AimTargetPlayer, outlaw.UpperArm);

  // The first shot left the assist holding the upper arm. It is dropped before the aim moves to
  // the head.
  Ctrl().DropAimTarget();
  AimAt(CentreOf(*outlaw.headBoxCollider));
  // Resolves a hit directly, without the trigger, so the gun's timing plays no part in the second
  // shot.
  Ctrl().MyGunShootHit(Ctrl().GetPosition(), false);
  EXPECT_EQ(BloodOf(outlaw), 40);
  EXPECT_EQ(missions.statistics.HitNum, 2);
  EXPECT_EQ(missions.statistics.HeadShotNum, 1);

  WaitFor<RunWithoutHorseState>();
  EXPECT_FALSE(Cowboy().IsHoldingGun());
  EXPECT_EQ(Ctrl().AimTargetPlayer, nullptr);
}

// Only a held trigger fires: a tap while holstered brings the gun out, and it waits in his hand for
// the next press before it goes back.
TEST_F(Combat, ATapWhileHolsteredDrawsTheGunAndFiresNothing) {
  TakeUp(kRustyPocket, 6, 0);
  Player& outlaw = Dummy(AnimalType::Cowboy1, {0, 8});
  AimAt(outlaw.UpHalfBody->Position());
  InputPool::buttonShootPressing = true;
  bot.Wait(0.1);
  InputPool::buttonShootPressing = false;
  EXPECT_FALSE(Cowboy().IsHoldingGun()) << "the tap should end during the draw";

  const auto& step = Ctrl().Data().currentShootWithoutHorseState;
  bot.WaitUntil("the gun in hand", [&] { return step == ShootWithoutHorseStates::GunOnHandsIdle; });
  EXPECT_TRUE(Cowboy().IsHoldingGun());
  // Stops a little short of the time after which an idle gun is put away, so it must still be in
  // hand with all six rounds.
  bot.Wait(ParamData::PullInGunFromIdle - 0.2);
  EXPECT_EQ(step, ShootWithoutHorseStates::GunOnHandsIdle);
  EXPECT_EQ(Magazine(), 6);

  FireOnce();
  EXPECT_EQ(Magazine(), 5);
  EXPECT_EQ(BloodOf(outlaw), 80);

  // Lowered after a while, and holstered a while later, without a shot more.
  WaitFor<RunWithoutHorseState>();
  EXPECT_FALSE(Cowboy().IsHoldingGun());
  EXPECT_EQ(Magazine(), 5);
}

// A key tap holds the trigger for a few frames only: often less than the wait for the gun to be
// ready after the last shot, and at a low frame rate the game clock runs slow as well. Each tap
// must still fire, once.
TEST_F(Combat, EachQuickTapOfADrawnGunFiresOneShotAtAnyFrameRate) {
  // Six rounds less the opening shot and three taps leave 2. A tap lost would leave 3, and one
  // that fired twice would leave 1.
  for (const bool riding : {false, true}) {
    if (riding) Mount();
    for (const double fps : {60.0, 30.0, 5.0}) {
      SCOPED_TRACE(fmt::format("{} frames a second, riding {}", fps, riding));
      TakeUp(kRustyPocket, 6, 30);
      FireOnce();
      for (int tap = 0; tap < 3; ++tap) {
        Input::KeyDown(Key::Space);
        Input::KeyUp(Key::Space);
        // Both key events come before the next frame, so the tap is over before the game first
        // steps. The pause then lasts about 1.35 s at each rate: 81 frames at 60, 41 at 30 and 7
        // at 5.
        for (int frame = 0; frame < 1.35 * fps; ++frame) StepFrame(1 / fps);
      }
      bot.WaitUntil("the holster", [] { return !Play().isHoldingGun; });
      EXPECT_EQ(Magazine(), 2) << "one shot for each of three taps";
    }
  }
}

// The shotgun pumps after each shot. A tap during the pump, while the first tap may still hold the
// trigger for its shortest press, fires the next shot as soon as the gun is ready.
TEST_F(Combat, ATapDuringTheShotgunsPumpFiresTheNextShot) {
  const auto tap = [] {
    Input::KeyDown(Key::Space);
    Input::KeyUp(Key::Space);
  };
  for (const double fps : {60.0, 10.0}) {
    for (const double gap : {0.15, 0.3}) {
      SCOPED_TRACE(fmt::format("{} frames a second, {} s apart", fps, gap));
      const auto play = [fps](double seconds) {
        // Rounds up to whole frames: 0.15 s at 10 frames a second is played as two frames, or 0.2
        // s.
        for (int frame = 0; frame < seconds * fps; ++frame) StepFrame(1 / fps);
      };
      TakeUp(kCoachGun, 4, 30);
      FireOnce();
      play(0.6);  // the gun is ready again
      tap();
      play(gap);
      // Proves that the second tap really falls within the pump; otherwise the test would pass
      // without trying the case. The magazine goes from 4 to 3 with the opening shot, to 2 with
      // the first tap and to 1 with the second.
      ASSERT_EQ(Ctrl().Data().currentShootWithoutHorseState,
                ShootWithoutHorseStates::GunOnReadToShoot_AfterShoot);
      EXPECT_EQ(Magazine(), 2);
      tap();
      play(2);
      EXPECT_EQ(Magazine(), 1);
      bot.WaitUntil("the holster", [] { return !Play().isHoldingGun; });
    }
  }
}

// One round loaded and three spare make four in all. The first shot leaves 3, which the reload
// puts in the magazine; the next press then takes two from a pair, leaving 1, and one from the
// other guns, leaving 2.
TEST_F(Combat, EveryKindOfGunEmptiesAndReloadsOnFootAndInTheSaddle) {
  for (const bool riding : {false, true}) {
    if (riding) Mount();
    for (const int gun : {kRustyPocket, kTwinRanchHands, kCoachGun, kPlainsRifle}) {
      SCOPED_TRACE(fmt::format("gun {}, riding {}", gun, riding));
      // The second pistol of a pair stays silent on the last round.
      TakeUp(gun, 1, 3);
      FireOnce();
      // This count covers loaded and spare rounds together, so it is 3 even before the reload.
      EXPECT_EQ(Player::GetCurrentGunTypeBullets(), 3);
      bot.WaitUntil("the reload", [] { return Magazine() == 3; });
      FireOnce();
      EXPECT_EQ(Magazine(), gun == kTwinRanchHands ? 1 : 2);
      bot.WaitUntil("the holster", [] { return !Play().isHoldingGun; });
      EXPECT_FALSE(Cowboy().IsHoldingGun());
    }
  }
}

TEST_F(Combat, TheKillThatEndsAMissionIsInItsStatisticsByThen) {
  TakeUp(kRustyPocket, 6, 0);
  Player& outlaw = Dummy(AnimalType::Cowboy1, {0, 8});
  // With blood and maximum both at 20, one body shot kills him from full health.
  outlaw.m_player->Property().m_dMaxBlood = BloodOf(outlaw) = 20;
  // Copies the statistics at the moment a message reaches the mission. Reading them after the shot
  // could not show whether they were complete by then.
  struct Judge : BaseEntity {
    bool HandleMessage(const Telegram&) override {
      judged = services::Missions().SpecialData();
      return true;
    }
    MissionSpecialData judged;
  } mission;
  Play().missionID = mission.ID();

  // Expected before the shot, since the kill is reported while the shot plays out.
  EXPECT_CALL(missions, KilledAI(testing::Ref(outlaw)));
  AimAt(outlaw.UpHalfBody->Position());
  FireOnce();
  EXPECT_EQ(mission.judged,
            (MissionSpecialData{
                .HitNum = 1, .HitSumNum = 1, .HasUsePistolGun = true, .KillEnemyOneShoot = true}));
  EXPECT_EQ(Ctrl().AimTargetPlayer, nullptr);
}

// Three rounds loaded with none spare leave nothing to reload with, and a knife in hand has no
// magazine to fill, even with 20 pistol rounds at his disposal. Taking up the pistol again starts
// the reload without a call for it.
TEST_F(Combat, AReloadThatCannotBeMetIsNeverBegun) {
  TakeUp(kRustyPocket, 3, 0);
  Bot::Game().ReloadBullets();
  EXPECT_FALSE(StepUntil([] { return !IsIn<RunWithoutHorseState>(); }, 1));

  Mount();
  Bot::Game().ChangedWeapon(Loadout().knife_ID, false);
  GameDataSave::PistolBullet = 20;
  EXPECT_FALSE(StepUntil([] { return !IsIn<RunWithHorseState>(); }, 1));

  Bot::Game().ChangedWeapon(kRustyPocket, true);
  bot.WaitUntil("the reload", [] { return Magazine() == 6; });
}

TEST_F(Combat, AimAssistPullsTheCameraBackUntilItsTargetVanishes) {
  TakeUp(kRustyPocket, 6, 0);
  Player& outlaw = Dummy(AnimalType::Cowboy1, {0, 8});
  AimAt(outlaw.UpHalfBody->Position());
  FireOnce();
  // Sidesteps two metres across the view. The second shot is fired without aiming anew, so blood
  // of 60 shows that the camera followed him.
  outlaw.SetPosition(outlaw.GetPosition() + 2.f * PlayCamera().GetNode().Right());
  bot.Wait(1);
  EXPECT_EQ(Ctrl().AimTargetForCamera, outlaw.UpperArm);
  FireOnce();
  EXPECT_EQ(BloodOf(outlaw), 60);

  // One step must be enough to let go of a target that is no longer active.
  outlaw.SetActive(false);
  StepFrames();
  EXPECT_EQ(Ctrl().aimTargetState, AimAssist::AimTargetState::Nobody);
  EXPECT_EQ(Ctrl().AimTargetForCamera, nullptr);
}

TEST_F(Combat, ABoxOnTheEnemyLayerThatIsNobodysStopsTheShot) {
  Player& outlaw = Dummy(AnimalType::Cowboy1, {0, 8});
  AimAt(outlaw.UpHalfBody->Position());
  Node& crate = Node::Create("Crate");
  // The crate stands 4 along the camera's ray, in front of the outlaw at 8, on the layer that
  // bodies use but with no player behind its collider.
  crate.SetLayer(PlayState::EnemyLayer);
  crate.SetPosition(Gunfire::CameraRay().At(4));
  crate.Add<BoxCollider>();
  TakeUp(kRustyPocket, 6, 0);
  FireOnce();
  EXPECT_EQ(BloodOf(outlaw), 100);
}

// Under a roof just over his hat the camera turns about a point lower than the look point. The shot
// must still go where the crosshair is, in the middle of the view, near and far.
TEST_F(Combat, UnderALowRoofTheShotStillGoesWhereTheCrosshairIs) {
  // Taken before the roof goes up, to measure how far the roof pushes the camera's pivot down.
  const Vec3 lookPoint = PlayCamera().LookTarget->Position();
  Node& roof = Node::Create("Roof");
  roof.SetPosition(lookPoint + Vec3(0, 0.15f, 0));
  roof.Add<BoxCollider>().size = {8, 0.15f, 8};
  bot.Wait(1);
  // Without this drop the rest of the test would prove nothing.
  ASSERT_GT(glm::distance(PlayCamera().AimOrigin(), lookPoint), 0.2f);

  const Ray aim = Gunfire::CameraRay();
  for (const float reach : {3.f, 30.f}) {
    // The middle of the viewport is 0.5 on both axes, and the shot may stray by half a hundredth
    // of the view.
    const Vec3 seen = PlayCamera().MainCamera->WorldToViewport(aim.At(reach));
    EXPECT_NEAR(seen.x, 0.5f, 0.005f) << reach;
    EXPECT_NEAR(seen.y, 0.5f, 0.005f) << reach;
  }
}

TEST_F(Combat, ABottleCountsOnceHoweverOftenItIsPutUp) {
  TakeUp(kRustyPocket, 6, 0);
  for (int shot = 0; shot < 2; ++shot) {
    const Ref<Node> bottle = Template::Load(MyString::CollectableBottlePrefab).Instantiate();
    // Both bottles get the same ID, so the second is one he already has and the count stays at 1.
    bottle->Require<ColliderCollectable>().ID = CollectableLoader::GetCollectableKindIDs().front();
    bottle->SetPosition(Gunfire::CameraRay().At(5));
    AimAt(CentreOf(bottle->Require<BoxCollider>()));
    FireOnce();
    // The reference turns empty when the bottle's node is destroyed.
    bot.WaitUntil(
        "the shards to go", [&] { return !bottle; }, 2);
    EXPECT_EQ(GameDataSave::CollectableBottle, 1);
  }
}

// From the saddle a shot at the horse's head takes nothing. On foot a shot at its body takes the
// usual 20.
TEST_F(Combat, HeCanShootHisOwnHorseButNotFromItsBack) {
  TakeUp(kRustyPocket, 6, 0);
  Mount();
  const int full = BloodOf(Horse());
  AimAt(CentreOf(*Horse().headBoxCollider));
  FireOnce();
  EXPECT_EQ(BloodOf(Horse()), full);

  InputPool::buttonOnHorse = true;
  WaitFor<RunWithoutHorseState>();
  bot.Wait(1);
  AimAt(CentreOf(*Horse().bodyBoxCollider));
  FireOnce();
  EXPECT_EQ(BloodOf(Horse()), full - 20);
}

// The knife takes 12 at a time. The man ahead is struck twice and falls to 76, the one beside him
// once and falls to 88; the one behind and the one 3 m off keep their 100.
TEST_F(Combat, WithoutRoundsHeStabsThoseAheadTwiceAndThoseBesideOnce) {
  TakeUp(kRustyPocket, 0, 0);
  Player& beside = Dummy(AnimalType::Cowboy1, {1.5f, 0});
  Player& ahead = Dummy(AnimalType::Cowboy1, {0, 1.5f});
  Player& behind = Dummy(AnimalType::Cowboy1, {0, -1.5f});
  Player& far = Dummy(AnimalType::Cowboy1, {0, 3});
  const auto blood = [&] {
    return std::array{BloodOf(ahead), BloodOf(beside), BloodOf(behind), BloodOf(far)};
  };
  StabOnce();
  EXPECT_EQ(blood(), (std::array{76, 88, 100, 100}));

  // In the bar the same stab harms nobody, so the figures stay as they were.
  SceneStatus::currentScene = GameScenes::Bar;
  StabOnce();
  EXPECT_EQ(blood(), (std::array{76, 88, 100, 100}));
}

// The man ahead is in reach of both blows, and with 1 blood the first kills him. The second must
// neither report him to the missions again nor add to the knife kills.
TEST_F(Combat, AManKilledByTheThrustIsNotKilledAgainByTheSweep) {
  TakeUp(kRustyPocket, 0, 0);
  BloodOf(Dummy(AnimalType::Cowboy1, {0, 1.5f})) = 1;
  EXPECT_CALL(missions, KilledAI(_)).Times(1);
  StabOnce();
  EXPECT_EQ(missions.statistics.KnifeKillEnmiesNum, 1);
}

TEST_F(Combat, ARiderWhoDiesGetsUpOnFootKnifeInHandAndIsSafeForAMoment) {
  TakeUp(kRustyPocket, 0, 0);
  Mount();
  EXPECT_FALSE(bot.CanTap("buttonShoot")) << "no rounds and no knife in the saddle";
  // Far more than he has, yet his blood stops at 0 instead of going below it.
  Ctrl().SubPlayerBlood(10'000, Vec3(0));
  EXPECT_EQ(Loadout().current_blood, 0);
  bot.WaitUntil("the choice", [] {
    return Ctrl().Data().currentReadyToDieStates == ReadyToDieStates::WaitingPlayerMakeChoose;
  });
  EXPECT_FALSE(Play().GetCanHitPlayer());
  const Vec3 fallen = Cowboy().Root->Position();

  Revive();
  WaitFor<RunWithoutHorseState>();
  EXPECT_FALSE(Play().isOnHorse);
  EXPECT_TRUE(Near(Ctrl().GetPosition(), fallen, 0.3f));
  // He stays out of harm for about two seconds: still at 1.9 s, no longer at 2.1 s.
  bot.Wait(1.9);
  // Straight ahead is 90 degrees from up, so the camera may look down by less than 10.
  EXPECT_LT(Angle(PlayCamera().GetNode().Forward(), kUp), 100) << "he must see who shot him";
  EXPECT_FALSE(Play().GetCanHitPlayer());
  bot.Wait(0.2);
  EXPECT_TRUE(Play().GetCanHitPlayer());
  bot.WaitUntil("his knife at hand", [] { return Bot::CanTap("buttonShoot"); });
}

// The start time does not fit in 32 bits, so it also checks that the save keeps it whole. Text cut
// off in the middle loads as empty statistics.
TEST_F(Combat, MissionStatisticsComeBackFromTheSave) {
  MissionSpecialData saved{
      .HitNum = 3, .StartMissionTimeSeconds = 63'900'000'000, .hasBeHurt = true};
  saved.Save();
  EXPECT_EQ(MissionSpecialData::Load(), saved);
  GameDataSave::SaveSpecialMissionData("{\"HitNum\": ");
  EXPECT_EQ(MissionSpecialData::Load(), MissionSpecialData{});
}

}  // namespace
}  // namespace dw::test
