/*
 * Checks the baked animal models by sampling their clips directly, without letting the animator
 * play. Assemble loads a model through CharacterGenerate, PoseAt puts it at a point in a clip, and
 * the tests then measure bones, colliders or skinned vertices. The Animals tests run once for each
 * Beast in the list at the end of the suite, on a model assembled afresh for each test. The eagle
 * has its own test, since it is judged by its wings and not by its feet.
 */
#include "engine/anim/animator.h"
#include "engine/physics/physics.h"
#include "game/characters/body/game_region.h"
#include "game/characters/body/player.h"
#include "game/characters/models/character_generate.h"
#include "game/core/model_type_convert.h"
#include "support/support.h"

namespace dw {
namespace {

// The bone prefix differs between skeletons, so it travels with the kind. The speeds are those at
// which the clips' feet should pass over the ground, in units per second.
struct Beast {
  AnimalType kind;
  std::string bonePrefix;
  float walkSpeed, runSpeed;
};

Node& Assemble(AnimalType kind) {
  auto& models = Node::Create("Models").Add<CharacterGenerate>();
  const std::string config = CharacterGenerate::GetCommonCharacterConfig(kind);
  models.StartRoutine(models.GenerateCommonCharacter(config));
  // Loading runs as a routine, so frames are stepped until the model is ready. EXPECT is used
  // because ASSERT cannot return from a function that yields a value.
  EXPECT_TRUE(test::StepUntil([&] { return models.CommonCharacterReady(config); })) << config;
  Node& model = models.GetCommonCharacter(config, kind);
  model.SetActive(true);
  return model;
}

// The fraction runs from 0 to 1 over the clip and is turned into seconds for Sample.
void PoseAt(Node& model, std::string_view clip, float fraction) {
  Animator& animator = model.Require<Animator>();
  animator.Sample(clip, fraction * animator.State(clip).Length());
}

// Skins the first mesh on the CPU, so the box fits the vertices as posed. Two joints per vertex
// are blended, with weights stored as bytes: 191 and 64 become about 0.75 and 0.25.
Bounds SkinBounds(Node& model) {
  const SkinnedRenderer& skin = *model.GetAllInSubtree<SkinnedRenderer>().at(0);
  const MeshData& mesh = skin.mesh->Data();
  const std::span<const Mat4> matrices = skin.Matrices();
  Bounds box;
  for (size_t i = 0; i < mesh.positions.size(); ++i) {
    const Vec4 weights = Vec4(mesh.weights[i]) / 255.f;
    const Mat4 matrix =
        matrices[mesh.joints[i].x] * weights.x + matrices[mesh.joints[i].y] * weights.y;
    box.Include(TransformPoint(matrix, mesh.positions[i]));
  }
  return box;
}

class Animals : public testing::TestWithParam<Beast> {
 protected:
  // The name is given without the prefix. It must exist under the model, as the result is
  // dereferenced at once.
  Node& Bone(std::string_view name) {
    return *model.FindInSubtree(fmt::format("{} {}", GetParam().bonePrefix, name));
  }

  Node& model = Assemble(GetParam().kind);
};

TEST_P(Animals, RaysFindTheFaceAndTheBelly) {
  const ModelBonesType rig = ModelTypeConvert::ConvertAnimal2ModelBoneType(GetParam().kind);
  auto& body = Node::Create("Body").Add<Player>();
  body.SetPlayerBones(model, rig);
  ASSERT_TRUE(body.Head);
  GameRegion::SetColliderRegion(rig, body);

  // Starts 5 units back from the target and reports the part struck first. A miss gives an empty
  // optional, which equals no part and so fails the comparison.
  const auto partAt = [](Vec3 target, Vec3 direction) -> std::optional<ColliderBodyParts> {
    const auto hit = Physics::Raycast({target - direction * 5.f, direction});
    if (!hit) return {};
    return hit->collider->GetNode().Require<ColliderBody>().part;
  };
  EXPECT_EQ(partAt(Bone("Jaw").Position(), -kForward), ColliderBodyParts::Head);
  for (const char* bone : {"R Thigh", "R Forearm", "R UpperArm"})
    EXPECT_EQ(partAt(Bone(bone).Position(), kRight), ColliderBodyParts::Body) << bone;
}

TEST_P(Animals, NoClipSinksIntoTheGroundAndTheDeadLieOnIt) {
  // Read before any clip is sampled, to serve as the animal's standing height below.
  const float height = Bone("Spine").Position().y;
  for (const char* clip : {"idle01", "idle02", "walk", "run", "attack", "beHit", "die"}) {
    float lowest = 0, when = 0;
    // 1/32 is exact in binary, so t reaches 1 and the last frame is sampled too. Since die is the
    // last clip, the model is left lying dead for the checks after the loop.
    for (float t = 0; t <= 1; t += 1 / 32.f) {
      PoseAt(model, clip, t);
      if (const float y = SkinBounds(model).low.y; y < lowest)
        std::tie(lowest, when) = std::pair(y, t);
    }
    // The allowance scales with the animal: a spine at 0.6 lets the skin dip 0.06 below the
    // ground.
    EXPECT_GT(lowest, -0.1f * height) << clip << " at " << when;
  }
  EXPECT_LT(Bone("Spine").Position().y, height / 2);
  EXPECT_LT(SkinBounds(model).low.y, 0.01f);
}

TEST_P(Animals, FeetOnTheGroundKeepPaceWithIt) {
  constexpr int kSteps = 60;
  for (const auto& [clip, speed] :
       {std::pair{"walk", GetParam().walkSpeed}, {"run", GetParam().runSpeed}}) {
    const float step = model.Require<Animator>().State(clip).Length() / kSteps;
    for (const char* name : {"R Finger0", "L Finger0", "R Toe0", "L Toe0"}) {
      const Node& paw = Bone(name);
      PoseAt(model, "idle01", 0);
      // The standing pose gives each paw its own ground height, with 8 mm to spare.
      const float planted = paw.Position().y + 0.008f;
      float travel = 0, seconds = 0;
      for (int i = 0; i < kSteps; ++i) {
        PoseAt(model, clip, 1.f * i / kSteps);
        const Vec3 from = paw.Position();
        PoseAt(model, clip, (i + 1.f) / kSteps);
        // Both ends of a step must be on the ground, or the swing of a lifted paw would count as
        // travel.
        if (std::max(from.y, paw.Position().y) > planted) continue;
        // The clips run on the spot, so a planted paw slides backwards, toward lower z, as fast as
        // the animal should advance.
        travel += from.z - paw.Position().z;
        seconds += step;
      }
      // At least 8 of the 60 steps must be on the ground, so that the average below rests on more
      // than a stray touch.
      EXPECT_GT(seconds, step * kSteps / 8) << clip << ", " << name;
      EXPECT_NEAR(travel / seconds, speed, speed * 0.1f) << clip << ", " << name;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Wild, Animals,
                         testing::Values(Beast{AnimalType::Wolf02, "Bip01", 1.2f, 4.2f},
                                         Beast{AnimalType::Cheetah, "Bip001", 1.3f, 5.2f},
                                         Beast{AnimalType::Bear, "Bip001", 1, 3.3f},
                                         Beast{AnimalType::Deer, "Bip001", 1.1f, 3.3f},
                                         Beast{AnimalType::Fox, "Bip001", 0.9f, 3.2f}),
                         [](const auto& info) { return std::string(EnumName(info.param.kind)); });

TEST(Eagle, BeatsItsWingsInFlightAndHoldsThemOutInAGlide) {
  Node& model = Assemble(AnimalType::Eagle);
  BodyBones bones;
  bones.SetPlayerBones(model, ModelBonesType::Eagle);
  EXPECT_TRUE(bones.Head);

  // Measures how far the left wing tip ranges in height over 16 poses. The end of the clip is left
  // out.
  const auto tipTravel = [&](std::string_view clip) {
    Bounds path;
    for (float t = 0; t < 1; t += 1 / 16.f) {
      PoseAt(model, clip, t);
      path.Include(model.FindInSubtree("Bip01 L Finger0")->Position());
    }
    return path.high.y - path.low.y;
  };
  EXPECT_GT(tipTravel("fly"), 0.7f);
  EXPECT_LT(tipTravel("idle01"), 0.35f);
}

}  // namespace
}  // namespace dw
