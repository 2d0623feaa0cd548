/*
 * Drives the marker, emblem, gunfire and pickup effects in a running scene and checks what the
 * HUD, the mission mocks and the message listeners get back. The fixture hangs a trigger box on
 * the rider, so moving him and playing some frames makes zones report, and the mocked HUD calls
 * are mirrored into two fields that tests read. Markers come from a shared pool, and tests count
 * its instances to tell reuse from fresh creation. Order matters throughout: expectations and mock
 * defaults are set before the frames that trigger them, and positions count only once time has
 * been played.
 */
#include "engine/physics/physics.h"
#include "game/core/device_tier.h"
#include "game/core/entity.h"
#include "game/data/save/game_data_save.h"
#include "game/world/effects/bullet_shells.h"
#include "game/world/effects/bullet_tails.h"
#include "game/world/effects/effect_pool.h"
#include "game/world/zones/pickups.h"
#include "world/rig_fixture.h"

namespace dw::test {
namespace {

using enum Effects;
using enum MissionUnlockType;
using testing::_;
using testing::Return;

// Registers itself on construction, so that a test can put its ID where game code looks for a
// receiver. Telegrams are kept in order of arrival, which lets a test check both their kind and
// their number.
struct Listener : BaseEntity {
  Listener() { EntityManager::GetInstance().RegisterEntity(*this); }

  bool HandleMessage(const Telegram& telegram) override {
    heard.push_back(telegram.msg);
    return true;
  }

  std::vector<FSMMessageType> heard;
};

class EffectsTest : public RigTest {
 protected:
  EffectsTest() {
    // The box hangs on a child of the rider, so SetPosition on him carries it along. At 1.3 with a
    // size of 0.4 it spans heights 1.1 to 1.5 while he stands at 0.
    chest.SetLocalPosition({0, 1.3f, 0});
    BoxCollider& box = chest.Add<BoxCollider>();
    box.size = Vec3(0.4f);
    box.isTrigger = true;
    chest.Add<ColliderReceive>();

    ON_CALL(hud, SetUIFollowActive).WillByDefault([this](bool on) { showsButton = on; });
    ON_CALL(hud, SetUIFollowTarget).WillByDefault([this](auto zone, Camera&) { button = zone; });
    // Reads the field at the time of the call, so the answer follows the last target set. The
    // field starts as a default object rather than null, which keeps this dereference valid before
    // a zone has been entered.
    ON_CALL(hud, GetCurrentColliderType).WillByDefault([this] { return button->collideType; });
  }

  // Without a mission the marker is placed with an empty optional. It stays until DeleteEffect, so
  // a test that reuses a spot has to delete it first.
  void Mark(Effects marker, float x, std::optional<ColliderMissionParam> mission = {}) {
    pool.PlayEffect(marker, {.pos = {x, 0, 0}, .duration = EffectParam::kUntilDeleted}, mission);
  }

  // Moving alone reports nothing to the test: the played time is what lets the triggers notice the
  // new position.
  void StandAt(float x, float seconds = 0.1f) {
    cowboy.SetPosition({x, 0, 0});
    Play(seconds);
  }

  // Looked up afresh on each call, since the pool may have added children. Deleted or finished
  // effects stay here as inactive children, hence the separate count of active ones.
  static std::vector<Node*> Instances() { return Scene::Find("Placed")->Children(); }
  static auto Showing() { return std::ranges::count_if(Instances(), &Node::IsActive); }

  testing::NiceMock<MockHud> hud;
  testing::NiceMock<MockMissions> missions;
  // Bound while members are initialised, after the base class has been built, so the pool must
  // already exist by then.
  GunParticalEffectsCtrl& pool = *GunParticalEffectsCtrl::GetInstance();
  Node& chest = Node::Create("Chest", &cowboy);
  bool showsButton = false;
  std::shared_ptr<const ColliderParam> button = std::make_shared<ColliderParam>();
};

TEST_F(EffectsTest, EveryMarkerReportsItsOwnKindToARiderAndStopsNoBullet) {
  chest.SetLocalPosition({0, 2.5f, 0});
  for (int id = 3; id <= static_cast<int>(SceneInOut_NoviceVillage_Door); ++id) {
    const auto marker = static_cast<Effects>(id);
    const ColliderType zone = EffectConvert::ToColliderType(marker);
    // Markers without a zone have no button to offer. The destination is left out as it reports by
    // message, which has its own test below.
    if (zone == ColliderType::Null || marker == DestinationEffect) continue;
    SCOPED_TRACE(EnumName(marker));
    Mark(marker, 0, ColliderMissionParam{Main, 1});
    StandAt(0);
    EXPECT_TRUE(showsButton);
    EXPECT_EQ(button->collideType, zone);
    // The line crosses the marker at height 1 from side to side, so a zone that blocked shots
    // would be hit here.
    EXPECT_FALSE(Physics::Linecast({-20, 1, 0}, {20, 1, 0}));
    // He leaves before the marker is deleted, so the next one starts from a hidden button and must
    // raise it itself.
    StandAt(30);
    EXPECT_FALSE(showsButton);
    pool.DeleteEffect(marker, 1);
  }
  EXPECT_EQ(Instances().size(), 4);  // one of each look served them all
}

// One instance serves every game in turn, and each time shows the pin that marks that game on the
// maps, so that no stand passes for another's.
TEST_F(EffectsTest, AGamesStandShowsThatGamesPin) {
  const std::pair<Effects, std::string_view> pins[] = {{QuickDrawEffect, "pin-duel"},
                                                       {HorseRideEffect, "pin-race"},
                                                       {ShootPracticeEffect, "pin-practice"},
                                                       {DartEffect, "pin-dart"},
                                                       {TwentyOneEffect, "pin-cards"}};
  for (const auto& [game, pin] : pins) {
    SCOPED_TRACE(EnumName(game));
    Mark(game, 0);
    // Stays at one through the whole loop because the deletion at the end of a pass frees the
    // instance for the next game.
    ASSERT_EQ(Instances().size(), 1);
    const Renderer& card = Instances()[0]->Find("Emblem/Card")->Require<Renderer>();
    EXPECT_EQ(card.SharedMaterial()->GetTexture(),
              Texture::Load(fmt::format("Textures/{}", pin), nullptr, {.mipmaps = true}));
    pool.DeleteEffect(game, 0);
  }
}

// A stand's or a giver's emblem looks much the same size from anywhere down the street and no
// more than half as big again near by; the one that the camera brushes past, following him by a
// post, shrinks away rather than fill the view.
TEST_F(EffectsTest, AnEmblemNeverFillsTheViewAndRightBeforeTheLensShrinksAway) {
  Mark(QuickDrawEffect, 0);
  Node& stand = *Instances()[0];
  const Node& emblem = *stand.Find("Emblem");
  const Node& lens = rig->MainCamera->GetNode();
  // It bobs, so it is put there again until it is near enough where it should be.
  const auto placeAt = [&](float distance) {
    // Moves the stand by the emblem's own error, as the emblem sits at an offset from it.
    // Repeating this over 0.2 s lets position and scale settle together; the remaining bob is why
    // the real distance is returned.
    for (int frame = 0; frame < 10; ++frame) {
      stand.SetPosition(stand.Position() + lens.Position() + lens.Forward() * distance -
                        emblem.Position());
      Play(0.02f);
    }
    return glm::distance(emblem.Position(), lens.Position());
  };
  // Its size on screen goes as its scale over its distance: 1/14 from 14 m to 42 m.
  for (const auto& [distance, least, most] : {std::tuple(0.6f, 0.f, 0.01f),
                                              {1.85f, 0.05f, 0.15f},
                                              {3.f, 0.32f, 0.32f},
                                              {6.f, 0.64f, 0.64f},
                                              {10.f, 1.f, 1.f},
                                              {28.f, 2.f, 2.f}}) {
    const float placed = placeAt(distance);
    EXPECT_NEAR(placed, distance, 0.1f);
    EXPECT_GE(emblem.LocalScale().x, least - 0.02f) << distance;
    EXPECT_LE(emblem.LocalScale().x, most + 0.02f) << distance;
    // Uses the distance reached, not the one asked for. The cap is 1.5 / 14, about 0.107: at 6 m a
    // scale of 0.64 gives 0.1067, just under it, while at 28 m a scale of 2 gives 0.071.
    EXPECT_LE(emblem.LocalScale().x / placed, 1.5f / 14 + 1e-3f) << distance;
  }
}

TEST_F(EffectsTest, LeavingAStandKeepsTheButtonOfTheDoorEnteredSince) {
  Mark(DartEffect, 0);
  Mark(SceneInOut_Bar_Door, 2.5f);
  // Walks over in steps instead of jumping, so that the stand is left on the way to the door. If
  // leaving hid the button without regard to whose it was, it would end up hidden.
  for (const float x : {0.f, 1.2f, 3.f}) StandAt(x);
  EXPECT_TRUE(showsButton);
  EXPECT_EQ(button->collideType, ColliderType::SceneInOut_Bar);
}

TEST_F(EffectsTest, DuringAMissionOnlyItsOwnPostShowsTheButton) {
  ON_CALL(missions, IsInMission).WillByDefault(Return(true));
  GameDataSave::ReceivedCurMissionMain = true;
  GameDataSave::MissionMainID = 5;
  // The first two posts each match the current mission in one respect only: this one has the right
  // number but the wrong kind, the next the right kind but the wrong number.
  Mark(MissionBranchEffect, 10, ColliderMissionParam{Branch, 5});
  Mark(MissionMainEffect, 20, ColliderMissionParam{Main, 6});
  Mark(MissionMainEffect, 30, ColliderMissionParam{Main, 5});
  // Posts report entry even when they show no button, hence three. He leaves the first two and
  // remains on the third, hence two exits; no time is played after the loop to add another.
  EXPECT_CALL(missions, PlayerEnterMissionRegion(_, _)).Times(3);
  EXPECT_CALL(missions, PlayerExitMissionRegion(_, _)).Times(2);
  for (const float x : {10, 20, 30}) {
    StandAt(x);
    EXPECT_EQ(showsButton, x == 30);
  }

  // Both kind and number must match, so the branch post numbered 5 and the main post numbered 6
  // remain. Hiding then takes away the latter, and recovering brings back that one but not the
  // deleted one.
  pool.DeleteEffect(MissionMainEffect, 5);
  EXPECT_EQ(Showing(), 2);
  pool.HideEffect(MissionMainEffect);
  EXPECT_EQ(Showing(), 1);
  pool.RecoverEffect(MissionMainEffect);
  EXPECT_EQ(Showing(), 2);
}

// Whatever hides the button while he stays on a stand (a window closing over play, a prompt given
// up elsewhere), the zone's repeat brings it back within a second, and no other body stops that.
TEST_F(EffectsTest, AButtonHiddenWhileHeStaysComesBackWhateverOtherBodiesDo) {
  BoxCollider& stranger = horse.Add<BoxCollider>();
  stranger.size = Vec3(0.4f);
  stranger.isTrigger = true;
  const auto placeStranger = [&](float x, float seconds) {
    horse.SetPosition({x, 1, 0});
    Play(seconds);
  };
  const std::pair<const char*, std::function<void()>> others[] = {
      {"his horse is led off the stand", [&] { placeStranger(30, 0.2f); }},
      {"a townsman paces across it",
       [&] {
         // The crossings take 2 s in all, longer than the one-second repeat, so entries and exits
         // of the other body fall within the repeat's wait.
         for (int crossing = 0; crossing < 4; ++crossing) {
           placeStranger(0.5f, 0.25f);
           placeStranger(30, 0.25f);
         }
       }},
  };
  Mark(HorseRideEffect, 0);
  for (const auto& [what, act] : others) {
    SCOPED_TRACE(what);
    // Placed with no time played, so both bodies enter the stand during the same stretch of play.
    placeStranger(0.5f, 0);
    StandAt(0, 0.5f);
    ASSERT_TRUE(showsButton);
    // Clears the mirrored state directly, which the zone cannot know of: he has not left, so only
    // its repeat can set it again.
    showsButton = false;
    act();
    Play(1.1f);
    EXPECT_TRUE(showsButton);
    StandAt(30);
  }
}

// As when play opens on a saved pose inside a stand: the HUD is not up to take the first reports,
// and the horse that was set down beside him walks off before it is.
TEST_F(EffectsTest, AStandThatAppearsAroundHimOffersTheButtonOnceTheHudIsUp) {
  bool hudUp = false;
  // Replaces the fixture's default, as the latest ON_CALL wins. Requests made while the HUD is
  // down are lost, not kept for later.
  ON_CALL(hud, SetUIFollowActive).WillByDefault([&](bool on) { showsButton = hudUp && on; });
  BoxCollider& stranger = horse.Add<BoxCollider>();
  stranger.isTrigger = true;
  horse.SetPosition({0.5f, 1, 0});
  // He is in place before the marker exists, so the zone has to pick up a body that never walked
  // into it.
  StandAt(0);
  Mark(HorseRideEffect, 0);
  Play(1.5f);
  horse.SetPosition({30, 1, 0});
  Play(0.5f);
  EXPECT_FALSE(showsButton);
  hudUp = true;
  // Nobody moves any more, so no new entry can help; the button has to come from a repeat, and 1.1
  // s covers one period.
  Play(1.1f);
  EXPECT_TRUE(showsButton);
  EXPECT_EQ(button->collideType, ColliderType::HorseRide);
}

TEST_F(EffectsTest, TheBarOwnersPostIsRaisedAndReachedAcrossTheCounter) {
  pool.PlayEffect(MissionMainEffect, {.scenePosType = ScenePosType::Bar_BarOwner},
                  ColliderMissionParam{Main, 1});
  // He stops 1.9 m short of the post's axis, and the button must still show, with its follow point
  // raised to 1.1 above the post.
  StandAt(1.9f);
  ASSERT_TRUE(showsButton);
  EXPECT_TRUE(Near(button->followPoint->Position(), {0, 1.1f, 0}));
}

TEST_F(EffectsTest, ADestinationReportsEverySecondOfGameTime) {
  Listener mission;
  play.missionID = mission.ID();
  Mark(DestinationEffect, 0);
  // Gives three reports: on entry, after 1 s and after 2 s. The two further seconds without game
  // time would add more if the zone counted real time.
  StandAt(0, 2.5f);
  StepSeconds(2);  // with game time standing still
  EXPECT_EQ(mission.heard, std::vector(3, FSMMessageType::Mission_DestinationArrive));
}

TEST_F(EffectsTest, ADropIsTakenOnceAndABottleBreaksOnce) {
  MockRewards rewards;
  Listener flow;
  play.gameFlowID = flow.ID();
  // A second report of the same drop would fail the test. The action destroys the node in place of
  // the mocked reward code.
  EXPECT_CALL(rewards, PlayerNearDropItem).WillOnce([](Node& drop) {
    EXPECT_TRUE(drop.Get<DropItemCtrl>());
    Destroy(drop);
  });
  Template::Load("Prefabs/DropGoods0").Instantiate();
  Play(2);
  EXPECT_EQ(flow.heard, std::vector{FSMMessageType::PickItem});

  const Ref<Node> bottle = Template::Load("Prefabs/DJ_shouJi").Instantiate();
  const auto shoot = [] {
    // Limited to one layer, so that the rider or the scenery cannot be what the line hits.
    return Physics::Linecast({-5, 0, 0}, {5, 0, 0}, LayerMask::Named({"Collectable"}));
  };
  ASSERT_TRUE(shoot());
  // Breaking goes in stages: the bottle stops taking shots at once, is invisible after 1.5 s, and
  // is gone by 1.7 s, when the Ref turns false.
  bottle->Require<ColliderCollectable>().ToDestroy(1.5f);
  EXPECT_FALSE(shoot());
  Play(1.5f);
  EXPECT_FALSE(bottle->Require<MeshRenderer>().IsEnabled());
  Play(0.2f);
  EXPECT_FALSE(bottle);
}

TEST_F(EffectsTest, PuffsAreReusedAndLeftOutOnWeakDevices) {
  // Six puffs in three pairs need only two instances, because the second of play lets a pair
  // finish before the next. The particle count shows that a reused one really emits again.
  for (int volley = 0; volley < 3; ++volley) {
    pool.PlayEffect(GunHitWood, {});
    pool.PlayEffect(GunHitWood, {});
    Play(0.1f);
    EXPECT_GT(Instances()[0]->GetInSubtree<ParticleSystem>()->Count(), 0);
    Play(1);
  }
  DeviceTier::systemPerformance = SystemPerformance::low_middle;
  pool.PlayEffect(GunHitBlood, {});
  pool.PlayEffect(static_cast<Effects>(23), {});
  // Still the two from the volleys: on this tier the last two calls created nothing.
  EXPECT_EQ(Instances().size(), 2);
  EXPECT_EQ(Showing(), 0);
}

TEST_F(EffectsTest, AFlashStartsAgainAtTheGunsNewPose) {
  const EffectParam shot{.pos = {0, 0, 1}, .duration = 0.5f, .followTarget = chest};
  pool.PlayEffect(Gunshoot_Rifle, shot);
  Play(0.4f);
  cowboy.SetEuler({0, 90, 0});
  pool.PlayEffect(Gunshoot_Rifle, shot);
  // The quarter turn swings the offset from +z to +x, giving (1, 1.3, 0) from the chest. Walking
  // to x = 5 afterwards must not drag the flash along. At 0.4 s after the restart it has 0.1 s
  // left, so the next 0.2 s ends it.
  StandAt(5, 0.4f);
  const Ref<Node> flash = Scene::Find("Gunshoot_Rifle");
  EXPECT_TRUE(Near(flash->Position(), {1, 1.3f, 0}));
  Play(0.2f);
  EXPECT_FALSE(flash->IsActive());
}

TEST_F(EffectsTest, AMissingTemplateIsOnlyLogged) {
  // A pool with a parent but no effect templates, so the lookup must fail and the call must still
  // return.
  const Template bare =
      Template::FromText(R"({"components": {"GunParticalEffectsCtrl": {"effectParent": "."}}})");
  const LogCapture log;
  bare.Instantiate().Require<GunParticalEffectsCtrl>().PlayEffect(DartEffect, {});
  EXPECT_TRUE(log.Has("Effect can not find : MiniGameEffect"));
}

TEST_F(EffectsTest, ShellsFlyRightFallAndAreReusedByKind) {
  BulletShellFactory& factory = *BulletShellFactory::GetInstance();
  factory.GenerateBulletShell(BulletType::Pistol, kUp, kForward);
  // Held to compare identity later, once the shell has gone back to the pool.
  const Ref<BulletShellCtrl> first = factory.shells.InUse()[0];
  Play(1);
  EXPECT_GT(first->GetNode().Position().x, 0.6f);
  EXPECT_NEAR(first->GetNode().Position().y, -3.3f, 0.6f);
  Play(2.1f);
  EXPECT_TRUE(factory.shells.InUse().empty());

  factory.GenerateBulletShell(BulletType::Shotgun, kUp, kForward);
  // The pistol's shell is idle by now, yet the shotgun may not take it, being of another kind. The
  // rifle shares the pistol's kind and so gets that very object.
  factory.GenerateBulletShell(BulletType::Rilfe, kUp, kForward);
  EXPECT_EQ(factory.shells.InUse()[0]->bulletShellType, BulletShellType::BullestShotgun);
  EXPECT_EQ(factory.shells.InUse()[1], first);
}

TEST_F(EffectsTest, AHitEndsInThePlayerAMissFliesOnAndPointBlankShowsNothing) {
  BulletTailFactory& factory = *BulletTailFactory::GetInstance();
  const BodyBones bones{.UpperArm = chest};
  const Vec3 muzzle{0, 1.3f, 14};
  // Fixes the scatter so that the miss has an exact end: 1 m to the side of the upper arm and 0.2
  // above it.
  factory.random.Force({0.5, 0.75, 1});
  EXPECT_TRUE(Near(factory.GetBulletTail(muzzle, bones, false).to, {-1, 1.5f, 0}));

  factory.GenerateEnemyBulletTail(muzzle, bones, true);
  factory.GenerateEnemyBulletTail(muzzle, bones, false);
  // Fired from about 2 m away: the tail is taken from the pool but never sent off, so it is still
  // at the origin below.
  factory.GenerateEnemyBulletTail({0, 1, 2}, bones, false);
  // A copy, so the three tails can still be reached by index after they have gone back to the
  // unused list.
  const auto flying = factory.tails.InUse();
  Play(0.25f);
  EXPECT_FALSE(flying[0]->GetNode().IsActive());
  EXPECT_TRUE(Near(flying[0]->GetNode().Position(), chest.Position(), 1.2f));
  // The miss has passed the player and covered over 17 m in 0.25 s, whereas the hit has already
  // been switched off near the chest.
  EXPECT_LT(flying[1]->GetNode().Position().z, -3);
  EXPECT_TRUE(Near(flying[2]->GetNode().Position(), Vec3(0)));
  Play(3);
  EXPECT_EQ(factory.tails.Unused().size(), 3);
}

}  // namespace
}  // namespace dw::test
