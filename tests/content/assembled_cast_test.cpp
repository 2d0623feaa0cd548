/*
 * Builds each person that has a configuration and checks that the result is complete and of human
 * size. Kinds are filtered by their skeleton through IsPerson, and the log is watched throughout,
 * so a complaint during loading fails the test as well.
 */
#include "game/characters/models/character_generate.h"
#include "game/core/model_type_convert.h"
#include "support/support.h"

namespace dw {
namespace {

bool IsPerson(AnimalType kind) {
  const ModelBonesType rig = ModelTypeConvert::ConvertAnimal2ModelBoneType(kind);
  return rig == ModelBonesType::Cowboy || rig == ModelBonesType::NPC || rig == ModelBonesType::Lady;
}

TEST(AssembledCast, EveryPersonIsBuiltWholeFromTheirConfiguration) {
  const LogListener errors(
      [](LogLevel level, std::string_view line) { EXPECT_EQ(level, LogLevel::Info) << line; });
  auto& models = Node::Create("Models").Add<CharacterGenerate>();
  for (const AnimalType kind : EnumValues<AnimalType>()) {
    const std::string config = CharacterGenerate::GetCommonCharacterConfig(kind);
    // Kinds without a configuration have nothing to load.
    if (config.empty() || !IsPerson(kind)) continue;
    models.StartRoutine(models.GenerateCommonCharacter(config));
    ASSERT_TRUE(test::StepUntil([&] { return models.CommonCharacterReady(config); })) << config;

    Node& model = models.GetCommonCharacter(config, kind);
    Bounds box;
    for (const SkinnedRenderer* mesh : model.GetAllInSubtree<SkinnedRenderer>()) {
      box.Include(mesh->WorldBounds());
      // The model's own node stands above the skeleton, so no mesh may be bound to it.
      for (const Ref<Node>& bone : mesh->bones) EXPECT_NE(bone.Get(), &model) << config;
    }
    EXPECT_NEAR(box.low.y, 0, 0.15) << config;
    // The box covers all of the person's meshes together, so the top may lie between 1.55 and
    // 2.25.
    EXPECT_NEAR(box.high.y, 1.9, 0.35) << config;
  }
}

}  // namespace
}  // namespace dw
