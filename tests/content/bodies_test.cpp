// The baked models, as the game's bodies use them.
#include "engine/physics/physics.h"
#include "game/characters/body/game_region.h"
#include "game/characters/body/player.h"
#include "game/characters/models/character_generate.h"
#include "game/characters/rigs/look_controllers.h"
#include "support/support.h"

namespace dw {
namespace {

// Builds complete bodies at the origin, where the tests can cast rays at fixed coordinates and
// play animations on them.
class Bodies : public testing::Test {
 protected:
  Player& Build(AnimalType kind) {
    const bool isHorse = kind == AnimalType::Horse1;
    const std::string config = CharacterGenerate::GetCommonCharacterConfig(kind);
    // The horse has its own generator and getter. Waiting for the routine itself to finish, and
    // not for a readiness check, serves both ways of loading.
    const RunningRoutine loading = models.StartRoutine(
        isHorse ? models.GenerateHorse() : models.GenerateCommonCharacter(config));
    EXPECT_TRUE(test::StepUntil([&] { return !loading.IsRunning(); }));
    Node& model = isHorse ? models.GetHorseGO(CharacterGenerate::horseConfig)
                          : models.GetCommonCharacter(config, kind);
    model.Add<AnimationCtrl>();
    // The three gun rigs share one target node, so a test aims whichever of them is in use by
    // moving that node.
    model.Add<GunLookControllerR>().Target = target;
    model.Add<GunLookControllerL>().Target = target;
    model.Add<GunLookControllerM>().Target = target;

    // The animation and look components are already on the node when the body is set up.
    // InitPlayer comes before SetUpModel and before m_player is used.
    Player& body = model.Add<Player>();
    body.InitPlayer(PlayerBaseType::EnemyNPC);
    body.SetUpModel(model, kind);
    body.m_player->AI().animalType = kind;
    return body;
  }

  // Declared ahead of models so that it is listening before anything loads, and is still listening
  // when the other members go. Any line above Info fails the test.
  LogListener complaints{
      [](LogLevel level, std::string_view line) { EXPECT_EQ(level, LogLevel::Info) << line; }};
  CharacterGenerate& models = Node::Create("Models").Add<CharacterGenerate>();
  Node& target = Node::Create("Target");
};

TEST_F(Bodies, EveryRigIsStruckWhereItStandsAndHasItsClips) {
  // Heights in metres.
  const struct {
    AnimalType kind;
    float belly;
    float face;
  } rigs[] = {
      {AnimalType::Cowboy1, 1.05f, 1.7f}, {AnimalType::Sheriff, 1.05f, 1.7f},
      {AnimalType::Pro01, 1, 1.6f},       {AnimalType::Pro02, 1, 1.6f},
      {AnimalType::Bid01, 1, 1.6f},       {AnimalType::Zombies01, 1, 1.6f},
      {AnimalType::Ogre, 1.1f, 1.75f},    {AnimalType::OgreBoss, 1.3f, 2.1f},
      {AnimalType::Horse1, 1.2f, 1.9f},   {AnimalType::Cheetah, 0.55f, 0.8f},
      {AnimalType::Bear, 0.7f, 1},        {AnimalType::Wolf01, 0.55f, 0.85f},
      {AnimalType::Deer, 0.85f, 1.5f},    {AnimalType::Fox, 0.3f, 0.5f},
      {AnimalType::Pro01, 1, 1.6f},       {AnimalType::Pro02, 1, 1.6f},
      {AnimalType::Bid01, 1, 1.6f},       {AnimalType::Zombies01, 1.1f, 1.65f},
      {AnimalType::Ogre, 1.1f, 1.75f},    {AnimalType::OgreBoss, 1.35f, 2.1f},
  };
  for (const auto& [kind, belly, face] : rigs) {
    SCOPED_TRACE(EnumName(kind));
    Player& body = Build(kind);
    ASSERT_TRUE(body.Neck && body.headBoxCollider && body.bodyBoxCollider);
    body.SetCurrentMoveStates(Player::MoveType::Idle);
    // Gives the idle pose time to settle, so that the colliders are where the standing body has
    // them.
    test::StepSeconds(0.5);

    // Cast from the side, 5 m out along x, at the height of the belly.
    const auto hit = Physics::Raycast({{5, belly, 0}, -kRight});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->GetNode().Require<ColliderBody>().part, ColliderBodyParts::Body);
    // The trunk's box may enclose the head's, so a shot is cast again without it.
    body.bodyBoxCollider->SetEnabled(false);
    // Cast from the front at face height. With the trunk's box off, a hit here can no longer be
    // owed to the trunk.
    EXPECT_TRUE(Physics::Raycast({{0, face, 5}, -kForward})) << body.Head->Position().y;

    // The speeds range from a slow walk to a sprint so that different gaits are asked for. These
    // calls have no expectations of their own: what they log is judged by the listener.
    for (const float speed : {1.f, 5.f, 14.f}) body.PlayRunAnimationWithVel(kForward * speed);
    body.PlayIdleAdd();
    body.PlayLayerTopTransition();
    body.PlayTalkAni();
    body.PlayShockAni();
    body.PlayBeHitAni();
    body.PlayAttackIdle();
    body.PlayAttackAnimation();
    // PlayDieAnimation returns the name of the clip that it chose, which must then really be
    // playing.
    EXPECT_TRUE(body.animationCtrl->IsPlaying(body.PlayDieAnimation()));
    // The next body is built on the same spot, so this one has to be out of the way of its rays.
    Destroy(body.GetNode());
  }
}

// Shots from the side at a horse as it is drawn. Its neck rises above its trunk's box toward its
// head's, and is struck as its body; over its back, where a rider sits, nothing of it is struck.
TEST_F(Bodies, AHorseIsStruckWhereItsNeckHeadAndRumpAreDrawn) {
  using enum ColliderBodyParts;
  Player& horse = Build(AnimalType::Horse1);
  horse.SetCurrentMoveStates(Player::MoveType::Idle);
  test::StepSeconds(0.5);
  // Height is y, and along is z, which grows toward the head: the rump is at -0.95 and the face at
  // 1.6. The last two shots bound the boxes from outside, so enlarging a box to catch the crest
  // can make the shot over the back fail.
  const struct {
    const char* where;
    float height, along;
    std::optional<ColliderBodyParts> part;
  } shots[] = {
      {"crest", 1.95f, 0.95f, Body},
      {"foot of the mane", 1.75f, 0.7f, Body},
      {"face", 1.7f, 1.6f, Head},
      {"rump", 1.2f, -0.95f, Body},
      {"over the back", 2.1f, 0.3f, std::nullopt},
      {"behind the rump", 1.2f, -1.4f, std::nullopt},
  };
  for (const auto& [where, height, along, part] : shots) {
    const auto hit = Physics::Raycast({{5, height, along}, -kRight});
    // ASSERT leaves the test on a mismatch, so part is known to hold a value wherever a hit is
    // examined below.
    ASSERT_EQ(hit.has_value(), part.has_value()) << where;
    if (hit) {
      EXPECT_EQ(hit->collider->GetNode().Require<ColliderBody>().part, *part) << where;
    }
  }
}

TEST_F(Bodies, TheBarrelFollowsTheAimPoint) {
  constexpr float kWidestMiss = 9;  // degrees
  for (const GunType gun : {GunType::RightGun, GunType::DoubleGun, GunType::LongGunRilfe}) {
    Player& body = Build(AnimalType::Cowboy1);
    body.InitGunLookParam();
    // Looking is switched off at once, the gun and pose are changed, and then it fades in again
    // over 0.1 seconds.
    body.DisableLook(LookType::gun_look, 0);
    body.SetCurrentGunType(gun);
    body.SetCurrentMoveStates(Player::MoveType::Idle);
    body.PlayGunHoldingAim_Player();
    body.EnableLook(LookType::gun_look, 0.1f);
    // A long gun is held at the middle mount. For a pair, the right hand's gun stands for both.
    const Node& grip = IsLongGun(gun) ? *body.gunMiddleFront : *body.gunRightHand;

    for (const float pitch : {-30.f, 0.f, 30.f}) {
      // The target is placed 30 m from the neck but the angle is measured from the grip. At that
      // distance half a metre between the two costs only about 1 degree of the 9 allowed.
      target.SetPosition(body.Neck->Position() + FromEuler({pitch, 0, 0}) * kForward * 30.f);
      // Much longer than the 0.1 second fade, so the aim has settled on the new target.
      test::StepSeconds(1);
      EXPECT_LT(Angle(grip.Forward(), target.Position() - grip.Position()), kWidestMiss)
          << EnumName(gun) << " at " << pitch;
    }
    Destroy(body.GetNode());
  }
}

}  // namespace
}  // namespace dw
