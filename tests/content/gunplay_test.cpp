// The weapons and the men's clips, against what the game's code takes for granted of them.
#include "engine/anim/animator.h"
#include "game/characters/body/game_region.h"
#include "game/characters/body/player.h"
#include "game/characters/models/character_generate.h"
#include "support/support.h"

namespace dw {
namespace {

// Provides men whose poses come straight from their clips. No look rigs are added, so what the
// tests measure is the animation alone.
class Gunplay : public testing::Test {
 protected:
  Player& Man(AnimalType kind) {
    const std::string config = CharacterGenerate::GetCommonCharacterConfig(kind);
    models.StartRoutine(models.GenerateCommonCharacter(config));
    EXPECT_TRUE(test::StepUntil([&] { return models.CommonCharacterReady(config); }));
    Node& model = models.GetCommonCharacter(config, kind);
    model.SetActive(true);
    model.Add<AnimationCtrl>();
    Player& body = model.Add<Player>();
    body.InitPlayer(PlayerBaseType::Cowboy);
    body.SetUpModel(model, kind);
    return body;
  }

  static Animator& ClipsOf(Player& body) { return body.GetNode().Require<Animator>(); }

  // Poses the body at a fraction of the clip, without playing it or stepping a frame. Bones that
  // the clip does not move keep the pose they had.
  static void Show(Player& body, std::string_view clip, float fraction) {
    ClipsOf(body).Sample(clip, fraction * ClipsOf(body).State(clip).Length());
  }

  // Must stay above cowboy, whose initialiser calls Man and loads through it.
  CharacterGenerate& models = Node::Create("Models").Add<CharacterGenerate>();
  Player& cowboy = Man(AnimalType::Cowboy1);
};

TEST_F(Gunplay, EveryGunEndsAtItsFlash) {
  for (int i = 0; i < GameRegion::kGunModels; ++i) {
    // Names count from 1 and the nozzle table from 0, so gun01 goes with GunNozzle[0].
    const std::string name = fmt::format("gun{:02}", i + 1);
    models.StartRoutine(models.GenerateGuns(name));
    ASSERT_TRUE(test::StepUntil([&] { return models.GunReady(name); })) << name;
    const MeshRenderer& gun = models.GetGunGO(name).Require<MeshRenderer>();
    Bounds muzzle;
    for (const Vec3& point : gun.mesh->Data().positions) {
      // Gathers the vertices at the nozzle's depth or beyond it, less half a millimetre. On a
      // barrel of the right length that is the rim of the muzzle, whose centre is the nozzle.
      // Vertices further forward would join the box and pull its centre away.
      if (point.z > GameRegion::GunNozzle[i].z - 0.0005f) muzzle.Include(point);
    }
    EXPECT_LT(glm::distance(muzzle.Centre(), GameRegion::GunNozzle[i]), 0.003f) << name;
    // The mesh for far views has to save more than half of the triangles.
    EXPECT_LT(gun.farMesh->TriangleCount() * 2, gun.mesh->TriangleCount()) << name;
  }
}

TEST_F(Gunplay, EachSkeletonHasEveryClipOfItsKind) {
  using enum AnimationType;
  Player& townsman = Man(AnimalType::Sheriff);
  for (const AnimationType clip : EnumValues<AnimationType>()) {
    const std::string_view name = EnumName(clip);
    // The spans depend on the order of AnimationType, and the enumerators' names must be the
    // clips' names. A new enumerator inside a span becomes a clip that the skeleton has to have.
    // The span includes run_b, which is taken out because it is asked of the cowboy and not of the
    // townsman.
    const bool shared = clip >= beHit && clip <= horseIdleForTransition && clip != run_b;
    if (shared || clip == run_b || (clip >= wakeUp && clip <= duelMove_R)) {
      EXPECT_TRUE(ClipsOf(cowboy).Find(name)) << name;
    }
    if (shared || (clip >= look_L && clip <= sittingIdle03)) {
      EXPECT_TRUE(ClipsOf(townsman).Find(name)) << name;
    }
  }
  // The code's reload times are constants of its own, so a clip that is retimed must have its
  // constant changed with it.
  for (const auto& [clip, seconds] : {std::pair{"rightHandReload", ClipTiming::rightHandReloadTime},
                                      {"bothHandsReload", ClipTiming::bothHandReloadTime},
                                      {"rifeReload_R", ClipTiming::longGunReloadTime}})
    EXPECT_NEAR(ClipsOf(cowboy).State(clip).Length(), seconds, 1e-4f) << clip;
}

// A gun changes mounts at a fixed moment of the clip. Unless the hand's mount and the holster's
// nearly coincide then, within 3 cm and 5 degrees, the gun would be seen to jump.
TEST_F(Gunplay, AGunDoesNotJumpBetweenHolsterAndHand) {
  using T = ClipTiming;
  struct Swap {
    std::string clip;
    Ref<Node> hand, holster;
    // Moments as fractions of the clip, as Show takes them. The same clip serves for drawing and
    // for putting away.
    float out, in;
  };
  const Ref<Node> right = cowboy.gunRightHand, thigh = cowboy.gunRightFoot;
  const Ref<Node> left = cowboy.gunLeftHand, leftThigh = cowboy.gunLeftFoot;
  const Ref<Node> front = cowboy.gunMiddleFront, back = cowboy.gunMiddleBack;
  const Swap swaps[] = {
      {"rightHandsPullOut_01", right, thigh, T::PullOutPistol_01_time, T::PullInPistol_01_time},
      {"rightHandsPullOut_02", right, thigh, T::PullOutPistol_02_time, T::PullInPistol_02_time},
      {"rightHandsPullOut_02_r", right, thigh, T::PullOutPistol_02_time, T::PullInPistol_02_time},
      {"bothHandsPullOut_01", left, leftThigh, T::bothHandsPullOut_01_time,
       T::bothHandsPullIn_01_time},
      {"bothHandsPullOut_02", left, leftThigh, T::bothHandsPullOut_02_time,
       T::bothHandsPullIn_02_time},
      {"rifePullgun_01", front, back, T::rifePullgun_01_time, T::rifePullIngun_01_time},
      {"rifePullgun_02", front, back, T::rifePullgun_02_time, T::rifePullIngun_02_time},
      {"rifePullgun_02_r", front, back, T::rifePullgun_02_time, T::rifePullIngun_02_time},
      {"duelShoot", right, thigh, T::QuickDrawPullOutTime, T::QuickDrawPullInTime}};
  for (const auto& [clip, hand, holster, out, in] : swaps) {
    for (const float moment : {out, in}) {
      Show(cowboy, "Idle_01", 0);  // for the legs, which a draw leaves alone
      Show(cowboy, clip, moment);
      EXPECT_LT(glm::distance(hand->Position(), holster->Position()), 0.03f) << clip;
      EXPECT_LT(Angle(hand->Rotation(), holster->Rotation()), 5) << clip;
    }
  }
}

// With no rig to correct the aim, the clip itself has to hold the gun level and straight ahead,
// within 1 degree.
TEST_F(Gunplay, ATownsmanWithoutAimRigsPointsWhereHeFaces) {
  Player& townsman = Man(AnimalType::Sheriff);
  for (const auto& [clip, mount] : {std::pair{"rightHandIdle_02", townsman.gunRightHand},
                                    {"bothHandsIdle_02", townsman.gunLeftHand},
                                    {"rifeIdle_02", townsman.gunMiddleFront}}) {
    Show(townsman, clip, 0);
    EXPECT_LT(Angle(mount->Forward(), kForward), 1) << clip;
  }
}

TEST_F(Gunplay, AFootOnTheGroundKeepsPaceWithIt) {
  struct Stride {
    const char* clip;
    float speed;
    // A window in fractions of the cycle. The left toe is expected to bear weight over the same
    // window, half a cycle later.
    float flatFrom, flatTo;  // when the right toe bears weight
  };
  const Stride strides[] = {{"walk", 1.7f, 0.15f, 0.32f},
                            {"run", 3.75f, 0.09f, 0.18f},
                            {"run_h", 3.75f, 0.09f, 0.18f},
                            {"run_r", 3.75f, 0.09f, 0.18f},
                            {"run_b", -3.75f, 0.59f, 0.68f}};
  for (const auto& [clip, speed, from, to] : strides) {
    // Repeat wraps the shifted fraction: for run_b, 0.59 + 0.5 = 1.09 becomes 0.09.
    for (const auto& [toe, phase] : {std::pair{"Bip001 R Toe0", 0.f}, {"Bip001 L Toe0", 0.5f}}) {
      // Adds the distance that the body would have covered to the toe's place in a clip that runs
      // on the spot. The phase stays out of that distance, which does no harm, as two results of
      // the same phase are compared.
      auto overGround = [&](float fraction) {
        Show(cowboy, clip, Repeat(fraction + phase, 1));
        return cowboy.GetNode().FindInSubtree(toe)->Position() +
               kForward * (speed * fraction * ClipsOf(cowboy).State(clip).Length());
      };
      EXPECT_LT(overGround(from).y, 0.04f) << clip;
      // A planted toe stays put over the ground. If the walk lasted 1 second, the body would
      // advance 1.7 * (0.32 - 0.15) = 0.289 m in the window, and the toe would have to slide back
      // as far, to within 1.5 cm.
      EXPECT_LT(glm::distance(overGround(from), overGround(to)), 0.015f) << clip;
    }
  }
}

}  // namespace
}  // namespace dw
