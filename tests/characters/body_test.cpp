/*
 * Checks how a character's body is wired and how it acts: where its head and mounts are found,
 * which collider a ray meets, which clip an act plays, where the look rigs point and when a shot
 * wounds. Tests act on user or on bodies from MakeBody, then read the result back from clips,
 * sounds, node parents or mocks. StepFor runs the frames that animations and fades need, while
 * GameCtrlData::Advance moves the clock that the glance test waits on.
 */
#include "characters/body_fixture.h"
#include "engine/base/random.h"
#include "engine/physics/physics.h"
#include "engine/scene/template.h"
#include "game/characters/body/game_region.h"
#include "game/characters/rigs/look_controllers.h"
#include "game/data/game_data.h"
#include "game/data/loadout.h"
#include "game/data/save/game_data_save.h"
#include "game/data/weapons.h"
#include "game/services/missions.h"
#include "game/world/components.h"
#include "game/world/effects/bullet_tails.h"

namespace dw::test {
namespace {

using Clip = AnimationType;
using testing::_;

TEST_F(BodyTest, EachFamilyFindsItsHeadByItsOwnPath) {
  const std::string upright = "Bip001 Spine/Bip001 Spine1/Bip001 Neck/Bip001 Head";
  const std::string trunk = "Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/";
  const std::pair<ModelBonesType, std::string> paths[] = {
      {ModelBonesType::Zombies, "Bip001/" + upright},
      {ModelBonesType::Lady, "Bip001/Bip001 Pelvis/" + upright},
      {ModelBonesType::Bear, trunk + "Bip001 Spine2/Bip001 Neck/Bip001 Neck1/Bip001 Head"},
      {ModelBonesType::Fox, trunk + "Bip001 Neck/Bip001 Neck1/Bip001 Head"},
      {ModelBonesType::Wolf, "Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 Spine1/Bip01 Neck/Bip01 Head"},
      {ModelBonesType::Eagle, "Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 Neck/Bip01 Head"}};
  for (const auto& [family, path] : paths) {
    Node& model = Node::Create("Model");
    const Node& head = Grow(model, path);
    user.SetPlayerBones(model, family);
    EXPECT_EQ(user.Head, &head) << EnumName(family);
    // No hand bone was grown, so the right-hand mount must come out empty, although the same user
    // is set up again for each family.
    EXPECT_FALSE(user.gunRightHand);
  }
  const Player& horse = MakeBody(AnimalType::Horse1);
  EXPECT_EQ(horse.Body, &horse.GetNode());
}

TEST_F(BodyTest, RaysTellTheHeadFromTheTrunk) {
  Player& body = MakeBody(AnimalType::Cowboy3, {0, 0, 5});
  // With the body's own colliders off the first ray finds nothing, which shows that later hits
  // come from the boxes SetColliderRegion adds.
  body.DisableAllCollider();
  const auto partAt = [](float height) {
    const auto hit = Physics::Raycast({{0, height, 2}, kForward});
    return hit ? hit->collider->GetNode().Get<ColliderBody>() : nullptr;
  };
  EXPECT_FALSE(partAt(1));

  GameRegion::SetColliderRegion(ModelBonesType::Cowboy, body);
  EXPECT_EQ(body.GetNode().GetAllInSubtree<BoxCollider>().size(), 2u);
  ASSERT_TRUE(partAt(1) && partAt(1.72f));
  EXPECT_EQ(partAt(1)->player, &body);
  EXPECT_EQ(partAt(1)->part, ColliderBodyParts::Body);
  EXPECT_EQ(partAt(1.72f)->part, ColliderBodyParts::Head);
}

TEST_F(BodyTest, WeaponsGoBetweenHolsterAndHand) {
  // The tilt is there to be undone: mounting has to leave the gun without local rotation.
  Arm(user, GunType::DoubleGun).SetLocalEuler({10, 20, 30});
  user.MountGunToHands();
  EXPECT_EQ(user.gunL->Parent(), user.gunLeftHand);
  EXPECT_EQ(user.gunR->Parent(), user.gunRightHand);
  EXPECT_EQ(user.gunR->LocalRotation(), kNoRotation);
  EXPECT_TRUE(user.IsHoldingGun());

  user.knife = Node::Create("Knife");
  user.EnableKnife();
  EXPECT_EQ(user.gunL->Parent(), user.gunLeftFoot);
  EXPECT_EQ(user.knife->Parent(), user.knifeHand);
  // A gun armed while the knife is out goes to the back, not the hand, and the knife stays
  // enabled.
  EXPECT_EQ(Arm(user, GunType::LongGunShotgun).Parent(), user.gunMiddleBack);
  EXPECT_TRUE(user.IsEnableKnife());
  user.EnableGun();
  EXPECT_EQ(user.GetCurrentGunType(), GunType::LongGunShotgun);
  EXPECT_FALSE(user.knife->IsActive());
}

TEST_F(BodyTest, TheDrawAndTheHolsteringReachTheirMomentsFromOppositeEnds) {
  Arm(user, GunType::RightGun);
  user.PlayTakingGun_Player();
  EXPECT_EQ(Action(user), Clip::rightHandsPullOut_02);
  // The mount moment is bracketed: not yet at 0.15 s, reached by 0.15 + 0.07 = 0.22 s. The
  // holstering below is bracketed the same way, between 0.42 s and 0.49 s.
  StepFor(0.15f);
  EXPECT_FALSE(user.CanMountGunsOut_Player());
  StepFor(0.07f);
  EXPECT_TRUE(user.CanMountGunsOut_Player());
  EXPECT_FALSE(user.IsTakingGunFinished_Player(0.9f));
  EXPECT_TRUE(Sound(AudioName::player_draw_pistol).IsPlaying());

  user.PlayRunAnimationWithVel(kForward * 4.f);
  user.PlayPullInGunsFromIdle();
  EXPECT_EQ(Action(user), Clip::rightHandsPullIn_02_r);
  StepFor(0.42f);
  EXPECT_FALSE(user.CanMountGunsIn());
  StepFor(0.07f);
  EXPECT_TRUE(user.CanMountGunsIn());

  user.EnableKnife();
  EXPECT_FALSE(user.IsPullInGunFinishedFromIdle(0.5f));
  EXPECT_TRUE(user.IsPullInGunFinshedOnHorse(0.5f));
}

TEST_F(BodyTest, UserAndGunmanFireEachWeaponWithTheSameClip) {
  const struct {
    GunType weapon;
    Clip clip;
    // What ReachShootTime2_AI returns: the moment of a second strike, or 0 for a weapon that
    // strikes once. 6 / 13 is about 0.46 and 35 / 73 about 0.48.
    float second;
  } cases[] = {{GunType::RightGun, Clip::rightHandShoot, 0},
               {GunType::DoubleGun, Clip::bothHandsShootFront, 6.f / 13},
               {GunType::LongGunShotgun, Clip::rifeShootFront_R, 0},
               {GunType::LongGunRilfe, Clip::rifeShootFront_S, 0},
               {GunType::Knife, Clip::knifeAttack, 35.f / 73}};
  Player& outlaw = MakeBody(AnimalType::Robber);
  Player& lady = MakeBody(AnimalType::Pro01);
  for (const auto& [weapon, clip, second] : cases) {
    SCOPED_TRACE(EnumName(weapon));
    for (Player* body : {&user, &outlaw, &lady}) body->SetCurrentGunType(weapon);
    user.PlayShootingAni_Player();
    outlaw.PlayShootingAni_AI();
    lady.PlayShootingAni_AI();
    EXPECT_EQ(Action(user), clip);
    EXPECT_EQ(Action(outlaw), clip);
    EXPECT_EQ(Action(lady), Clip::Null);
    EXPECT_FLOAT_EQ(outlaw.ReachShootTime2_AI(), second);
    // 0.3 s lies past the first strike but before a second, 0.6 s past both. A second time of 0
    // must read as no second strike, not as one reached at once.
    StepFor(0.3f);
    EXPECT_TRUE(user.IsAniReachShoot1_Player());
    EXPECT_FALSE(user.IsAniReachShoot2_Player());
    StepFor(0.3f);
    EXPECT_EQ(user.IsAniReachShoot2_Player(), second > 0);
  }
}

TEST_F(BodyTest, EachKindActsWithItsOwnClips) {
  using Act = void (*)(Player&);
  const Act die = [](Player& body) { body.PlayDieAnimation(); };
  const Act attack = [](Player& body) { body.PlayAttackAnimation(); };
  const Act show = [](Player& body) { body.PlayNpcShow(); };
  const Act fidget = [](Player& body) { body.PlayIdleAdd(); };
  const Act look = [](Player& body) { body.PlayLookAround(Clip::look_L); };
  const struct {
    AnimalType kind;
    Act act;
    Clip clip;
  } cases[] = {{AnimalType::Dandy, die, Clip::die03},
               {AnimalType::Bid01, die, Clip::die_bid},
               {AnimalType::Zombies02, die, Clip::dieCrawl},
               {AnimalType::Eagle, die, Clip::Null},
               {AnimalType::Zombies02, attack, Clip::attackCrawl},
               {AnimalType::Bear, attack, Clip::attack},
               {AnimalType::Pro02, show, Clip::dance_pro01},
               {AnimalType::Horse6, show, Clip::horseGroom_show},
               {AnimalType::Fox, fidget, Clip::idle02},
               {AnimalType::Dandy, fidget, Clip::Null},
               {AnimalType::Dandy, look, Clip::look_L},
               {AnimalType::Pro01, look, Clip::shock_pro01}};
  Random::Shared().Force({0.7});
  for (const auto& [kind, act, clip] : cases) {
    Player& body = MakeBody(kind);
    // Set for all kinds alike: Zombies02 answers with crawling clips, while the Bear still plays
    // the plain attack.
    body.m_player->AI().zombiesIsCrawl = true;
    act(body);
    EXPECT_EQ(Action(body), clip) << EnumName(kind);
  }
}

TEST_F(BodyTest, HisHeadFollowsTheCameraOnlySoFar) {
  user.SetHeadLookParam();
  // The rows run in order on one user. At 104 the head follows, at 110 it stays at 104, and at 116
  // it gives up and faces forward. -110 is as far round as 110 but, coming after that, gives 0.
  const std::pair<float, float> lookAtCameraYaw[] = {{104, 104}, {110, 104}, {116, 0}, {-110, 0}};
  for (const auto& [cameraYaw, lookYaw] : lookAtCameraYaw) {
    camera.SetEuler({0, cameraYaw, 0});
    user.SetPlayerHeadDirWithRock(kForward * 0.3f);
    EXPECT_TRUE(Near(user.headLookCtrl->lookDirWorld, AngleAxis(lookYaw, kUp) * kForward));
  }
}

TEST_F(BodyTest, OnTheMoveHeGlancesAtTheNearestAhead) {
  user.SetHeadLookParam();
  const auto glance = [&] {
    user.SetPlayerHeadDirWithRock(kForward);
    return user.headLookCtrl->lookDirWorld;
  };
  // The nearest of the three is behind him and the one at 15.1 is out of reach, which leaves (3,
  // 0, 13), about 13.3 away.
  MakeBody(AnimalType::Liar, {0, 0, -2});
  MakeBody(AnimalType::Liar, {0, 0, 15.1f});
  MakeBody(AnimalType::Liar, {3, 0, 13});
  EXPECT_TRUE(Near(glance(), {3, 0, 13}));
  Player& nearer = MakeBody(AnimalType::Liar, {-2, 0, 4});
  // A chosen target is kept for a while: at 2.9 the nearer man is still ignored, at 2.9 + 0.2 =
  // 3.1 he is taken.
  GameCtrlData::Advance(2.9f);
  EXPECT_TRUE(Near(glance(), {3, 0, 13}));
  GameCtrlData::Advance(0.2f);
  EXPECT_TRUE(Near(glance(), {-2, 0, 4}));
  Destroy(nearer.GetNode());
  EXPECT_TRUE(Near(glance(), kForward));
}

TEST_F(BodyTest, OnlyTheRigOfTheGunInHandFadesIn) {
  user.SetHeadLookParam();
  user.InitGunLookParam();
  const std::vector<FadingLookRig*> rigs{user.gunLookCtrlR, user.gunLookCtrlD, user.gunLookCtrlM,
                                         user.headLookCtrl};
  for (GunLookController* rig : {user.gunLookCtrlR, user.gunLookCtrlD, user.gunLookCtrlM}) {
    rig->Target = camera;
  }
  const auto settled = [&] {
    // One second outlasts the 0.5 s fades, so IsEnabled is read after they have ended.
    StepFor(1);
    std::vector<bool> enabled;
    for (const FadingLookRig* rig : rigs) enabled.push_back(rig->IsEnabled());
    return enabled;
  };
  user.DisableLook(LookType::head_and_gun_look, 0.5f);
  EXPECT_EQ(settled(), (std::vector{false, false, false, false}));
  Arm(user, GunType::DoubleGun);
  user.EnableLook(LookType::gun_look, 0.5f);
  EXPECT_EQ(settled(), (std::vector{false, true, false, false}));
  user.EnableKnife();
  user.DisableLook(LookType::gun_look, 0.5f);
  user.EnableLook(LookType::head_and_gun_look, 0.5f);
  EXPECT_EQ(settled(), (std::vector{false, false, false, true}));
}

// Fixture for an outlaw at z 9 who shoots at the user. Members are built before the constructor
// body, so he exists before the save is loaded. The tutorial flag is set after LoadSave, so that
// loading cannot overwrite it.
class GunfightTest : public BodyTest {
 protected:
  GunfightTest() {
    LoadSave();
    LoadTables();
    GameDataSave::HasPlayedTutorial = true;
  }

  bool Fire(float hitRate) { return outlaw.EnemyGunShootHit(hitRate, {0, 1.5f, 8}, true); }

  static void RaiseWall() {
    Node& wall = Node::Create("Wall");
    wall.SetPosition({0, 1.5f, 4});
    wall.Add<BoxCollider>();
  }

  testing::NiceMock<MockMissions> missions;
  Player& outlaw = MakeBody(AnimalType::Cowboy2, {0, 0, 9});
};

TEST_F(GunfightTest, AShotNeedsLuckAndAClearLine) {
  Arm(outlaw, GunType::DoubleGun);
  const Vec3 leftHand = outlaw.gunLeftHand->Position();
  EXPECT_CALL(missions, PlayerAttackedNpc(user.GetPosition())).Times(4);
  RegisterWorldComponents();
  Template::Load("Prefabs/Effects").Instantiate();

  // The draws are compared with the rate: 0.4 is under 0.5 and hits, 0.6 is over it and misses.
  // After that a rate of 1 takes luck out, leaving canHitPlayer and then the wall to cause the
  // misses.
  Random::Shared().Force({0.4, 0.6});
  EXPECT_TRUE(Fire(0.5f));
  EXPECT_FALSE(Fire(0.5f));
  play.canHitPlayer = false;
  EXPECT_FALSE(Fire(1));
  play.canHitPlayer = true;
  RaiseWall();
  EXPECT_FALSE(Fire(1));

  const auto& tracers = BulletTailFactory::GetInstance()->tails.InUse();
  EXPECT_EQ(tracers.size(), 3);
  for (const auto& tracer : tracers) EXPECT_TRUE(Near(tracer->GetNode().Position(), leftHand));
}

TEST_F(GunfightTest, TheTutorialsFirstShotAlwaysWounds) {
  GameDataSave::HasPlayedTutorial = false;
  // The wall and a rate of 0 would each prevent a hit, but the tutorial's guarantee overrides
  // both. Once blood has dropped by 1 it no longer holds, and even a rate of 1 misses.
  RaiseWall();
  EXPECT_TRUE(Fire(0));
  --MyPlayerLoader::GetMyPlayerRealtimeData().current_blood;
  EXPECT_FALSE(Fire(1));
}

TEST_F(GunfightTest, OnlyTheUserReloadsAndNeverBeyondWhatHeCarries) {
  const int kind = MyPlayerLoader::GetMyPlayerRealtimeData().gun_kind_ID;
  const int size = GunLoader::GetGunOriData(kind).bullet_num;
  int& magazine = GunLoader::GetGunRealtimeData(kind).bulletsNum = 1;
  // PistolBullet counts the magazine too: of size + 2 in all, a full magazine leaves the 2 shown
  // on the HUD.
  GameDataSave::PistolBullet = size + 2;

  outlaw.ReloadBullets();
  EXPECT_EQ(magazine, 1);
  EXPECT_CALL(hud, UpdateGunBullets(_, _)).Times(testing::AnyNumber());
  // The later expectation is matched first, so this update must come exactly once and the wildcard
  // above takes the others. The second reload finds a full magazine and must not repeat it.
  EXPECT_CALL(hud, UpdateGunBullets(size, 2));
  user.ReloadBullets();
  user.ReloadBullets();
  EXPECT_FALSE(user.CanReloadBullets());

  // Asks for one more than the magazine holds, but no more than size is taken: size + 2 - size =
  // 2.
  user.SubBullets(size + 1);
  EXPECT_EQ(GameDataSave::PistolBullet, 2);
  EXPECT_FALSE(user.HasBulletsClip());
  user.ReloadBullets();
  user.SubBullets(1);
  // The last 2 went in and 1 was fired, so magazine and total are both 1 and there is nothing to
  // load.
  user.ReloadBullets();
  EXPECT_EQ(magazine, 1);
  EXPECT_FALSE(user.CanReloadBullets());
}

}  // namespace
}  // namespace dw::test
