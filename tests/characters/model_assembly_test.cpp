/*
 * Checks that characters, horses and guns are assembled from bundles: a skeleton comes from one
 * bundle and each part named in a configuration string from another. The fixture writes small zip
 * bundles to a test folder, and tests replace or delete some before the first Build to change what
 * gets loaded. Build runs the loading routine to its end and then asks for an instance, since the
 * getter relies on what the routine has loaded. Instances share meshes but have bones and coats of
 * their own.
 */
#include "engine/io/files.h"
#include "engine/io/zip.h"
#include "game/characters/components.h"
#include "game/characters/models/asset_bundles_manage.h"
#include "game/characters/models/character_generate.h"
#include "support/support.h"

namespace dw {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The base name comes first, then pairs of part and element.
const std::string kCowboy = "cowboy|head|cowboy_head_01|body|cowboy_body_01";

ModelData Skeleton() { return {.nodes = {{.name = "Hips"}, {.name = "Skull", .parent = 0}}}; }

std::string SkinnedTriangle() {
  ModelData model = Skeleton();
  MeshData triangle{.positions = {kRight, kUp, kForward}, .indices = {0, 1, 2}};
  // All three vertices hang wholly on joint 1, the Skull, with 255 as the full byte weight. A
  // wrong bone in slot 1 would therefore move the whole mesh.
  triangle.joints.assign(3, {1, 0, 0, 0});
  triangle.weights.assign(3, {255, 0, 0, 0});
  model.meshes.push_back({"mesh", "", triangle});
  model.skins.push_back({{0, 1}, {Mat4(1), Mat4(1)}});
  // Added after the bones, so the skin's node indices 0 and 1 still mean Hips and Skull.
  model.nodes.push_back({.name = "mesh", .mesh = 0, .skin = 0});
  return WriteGlb(model);
}

std::vector<std::string> MeshNames(Node& model) {
  std::vector<std::string> names;
  for (auto* mesh : model.GetAllInSubtree<SkinnedRenderer>())
    names.push_back(mesh->GetNode().Name());
  return names;
}

class ModelAssembly : public testing::Test {
 protected:
  ModelAssembly() {
    RegisterCharacterComponents();
    std::filesystem::create_directories(test::Folder() / "players");
    CharacterGenerator::SetBundleFolder(test::Folder());
    for (const std::string character : {"cowboy", "horse", "wolf"}) {
      const std::string name = character + "_characterbase";
      WriteBundle(name, {{name + ".glb", WriteGlb(Skeleton())}});
    }
    Json database;
    for (const char* name :
         {"cowboy_head_01", "cowboy_head_02", "cowboy_head_03", "cowboy_body_01", "cowboy_body_02",
          "cowboy_pants_01", "horse_horse_01", "wolf_wolf_01"}) {
      WriteElement(name, R"(["Hips", "Skull"])");
      database["content"].Append(Json::Object{{"name", name}});
    }
    WriteBundle("CharacterElementDatabase", {{"main.json", database.Dump()}});
  }

  static std::filesystem::path BundlePath(const std::string& name) {
    return test::Folder() / "players" / (name + ".assetbundle");
  }
  static void WriteBundle(const std::string& name,
                          const std::map<std::string, std::string>& files) {
    WriteFile(BundlePath(name), WriteZip(files));
  }
  static void WriteElement(const std::string& name, const std::string& bones) {
    // The names in bonenames.json stand in the order of the mesh's joint slots; an instance uses
    // them to find the matching bones in its own skeleton.
    WriteBundle(name, {{"rendererobject.glb", SkinnedTriangle()},
                       {name + ".json", "{}"},
                       {"bonenames.json", R"({"content": )" + bones + "}"}});
  }

  void Await(Routine routine) {
    const RunningRoutine running = models.StartRoutine(std::move(routine));
    // A failed ASSERT_TRUE returns from Await alone, so Build would still go on to ask for the
    // model.
    ASSERT_TRUE(test::StepUntil([&] { return !running.IsRunning(); }));
  }
  Node& Build(const std::string& config, AnimalType kind = AnimalType::Cowboy) {
    Await(models.GenerateCommonCharacter(config));
    return models.GetCommonCharacter(config, kind);
  }

  // Created before the constructor body runs, so the bundle folder is set after this component
  // exists.
  CharacterGenerate& models = Node::Create("Models").Add<CharacterGenerate>();
};

TEST_F(ModelAssembly, EachInstanceIsBoundToItsOwnSkeletonAndSharesTheRest) {
  EXPECT_FALSE(models.CommonCharacterReady(kCowboy));
  Node& first = Build(kCowboy);
  // Everything is loaded by now, so the second routine ends as soon as it is started.
  EXPECT_FALSE(models.StartRoutine(models.GenerateCommonCharacter(kCowboy)).IsRunning());
  Node& second = models.GetCommonCharacter(kCowboy, AnimalType::Cowboy);

  EXPECT_EQ(second.Name(), "cowboy");
  EXPECT_THAT(MeshNames(second), ElementsAre("cowboy_head_01", "cowboy_body_01"));
  // The five are the root, Hips, Skull and the two meshes.
  EXPECT_EQ(second.Subtree().size(), 5u) << "no element keeps its copy of the skeleton";
  const auto& head = second.Find("cowboy_head_01")->Require<SkinnedRenderer>();
  EXPECT_EQ(head.bones.at(1).Get(), second.Find("Hips/Skull"));
  EXPECT_EQ(head.mesh, first.GetInSubtree<SkinnedRenderer>()->mesh);
  EXPECT_EQ(head.SharedMaterial()->Name(), "cowboy_head_01");
}

TEST_F(ModelAssembly, AnUnknownBoneKeepsItsSlot) {
  WriteElement("cowboy_head_01", R"(["Tail", "Skull"])");
  Node& model = Build(kCowboy);
  const auto& bones = model.GetInSubtree<SkinnedRenderer>()->bones;
  // The skeleton has no Tail, so slot 0 falls back to the model's root. Dropping the entry would
  // shift Skull to slot 0, while the vertices refer to joint 1.
  EXPECT_EQ(bones.at(0).Get(), &model);
  EXPECT_EQ(bones.at(1).Get(), model.Find("Hips/Skull"));
}

TEST_F(ModelAssembly, ConfigurationsAreCheckedAndSteppedThrough) {
  EXPECT_THAT(test::ErrorOf([] { CharacterGenerator(); }), HasSubstr("ReadyToUse must be true"));
  ASSERT_TRUE(test::StepUntil(CharacterGenerator::ReadyToUse));
  auto generator =
      CharacterGenerator::CreateWithConfig("Cowboy|HEAD|cowboy_head_01|body|cowboy_body_01");

  const std::pair<const char*, const char*> mistakes[] = {
      {"cowboy|head|cowboy_body_01", "Element not found: cowboy_body_01"},
      {"cowboy|head", "no element"},
      {"cowboy|head|cowboy_head_01|head|cowboy_head_02", "twice"}};
  for (const auto& mistake : mistakes) {
    EXPECT_THAT(test::ErrorOf([&] { generator.PrepareConfig(mistake.first); }),
                HasSubstr(mistake.second));
  }
  // The failed calls above left the configuration as it was, with the mixed case of the input
  // turned to lower case.
  EXPECT_EQ(generator.GetConfig(), kCowboy);

  // False steps backwards and wraps from 01 to 03, the last head in the database; true then wraps
  // forward to 01.
  generator.ChangeElement("head", false);
  EXPECT_THAT(generator.GetConfig(), HasSubstr("cowboy_head_03"));
  generator.ChangeElement("head", true);
  EXPECT_EQ(generator.GetConfig(), kCowboy);
}

TEST_F(ModelAssembly, WhatCannotBeLoadedIsLoggedOnceAndReplaced) {
  // Four kinds of failure are set up: missing bundles, a file that is no archive, an archive whose
  // model cannot be read and, further down, a gun whose bundle was not written.
  std::filesystem::remove(BundlePath("CharacterElementDatabase"));
  std::filesystem::remove(BundlePath("cowboy_characterbase"));
  WriteFile(BundlePath("cowboy_head_01"), "no archive");
  WriteBundle("cowboy_body_01", {{"rendererobject.glb", "no model"}});
  const test::LogCapture log;

  Build(kCowboy);
  // Built a second time to show that the failures are not logged again: the five lines below cover
  // both builds.
  Node& model = Build(kCowboy);
  Await(models.GenerateGuns("gun01"));
  EXPECT_THAT(MeshNames(model), ElementsAre("cowboy_head_01", "cowboy_body_01"));
  EXPECT_FALSE(model.GetInSubtree<Renderer>()->WorldBounds().IsEmpty());
  EXPECT_FALSE(models.GetGunGO("gun01").Require<Renderer>().WorldBounds().IsEmpty());
  EXPECT_THAT(
      log.Lines(),
      ElementsAre(HasSubstr("CharacterElementDatabase"), HasSubstr("cowboy_characterbase"),
                  HasSubstr("cowboy_head_01"), HasSubstr("cowboy_body_01"), HasSubstr("gun01")));
}

TEST_F(ModelAssembly, LocalTemplatesComeBeforeBundles) {
  test::AddResources(
      {{"PlayerPrefab/gun01.json", R"({"name": "Local"})"},
       {"Hat.glb", SkinnedTriangle()},
       {"PlayerPrefab/cowboy_head_01.json",
        R"({"include": "Hat", "components": {"BonesHolder": {"content": ["Skull", "Skull"]}}})"}});
  // Ready without a loading routine, because the local template is found first.
  ASSERT_TRUE(models.GunReady("gun01"));
  EXPECT_EQ(models.GetGunGO("gun01").Name(), "Local");
  ASSERT_TRUE(AssetbundlesManage::CharacterElementGenerate("cowboy_head_01.assetbundle"));
  // The bundle would give Hips for slot 0; Skull shows that the bones came from the local
  // BonesHolder.
  EXPECT_EQ(Build(kCowboy).GetInSubtree<SkinnedRenderer>()->bones.at(0)->Name(), "Skull");
}

TEST_F(ModelAssembly, AClothesSwapReplacesOnlyThatPart) {
  Node& model = Build(kCowboy);
  Ref<SkinnedRenderer> swapped;
  const auto remember = [&](SkinnedRenderer& mesh) { swapped = mesh; };
  // Numbers start at 0, so 1 picks cowboy_head_02.
  models.ChangePlayerClothes(model, ClothesType::Head, 1, 9, remember);
  test::StepFrames(3);
  // The new head is attached last, so it now follows the body in the list.
  EXPECT_THAT(MeshNames(model), ElementsAre("cowboy_body_01", "cowboy_head_02"));
  EXPECT_EQ(swapped->GetNode().Layer(), 9);
  EXPECT_EQ(swapped->bones.at(1).Get(), model.Find("Hips/Skull"));

  // He wears no trousers to replace; and the second model is gone before its shirt has loaded.
  models.ChangePlayerClothes(model, ClothesType::Pants, 16, 9);
  Node& doomed = Build(kCowboy);
  models.ChangePlayerClothes(doomed, ClothesType::Body, 9, 9);
  Destroy(doomed);
  test::StepFrames(3);
  // These are the first model's body and new head. A part left over from either later swap would
  // raise the count.
  EXPECT_EQ(Renderer::All().size(), 2u);
}

TEST_F(ModelAssembly, KindsThatShareAModelGetTheirOwnCoats) {
  test::AddResources({{"Materials/Wolf/wolf_wolf_01.json", "{}"},
                      {"Materials/Wolf/wolf_wolf_03.json", "{}"},
                      {"Materials/Horse/horse_02.json", "{}"},
                      {"Materials/Horse/horse_05.json", "{}"}});
  const auto coat = [](Node& model) {
    return model.GetInSubtree<Renderer>()->SharedMaterial()->Name();
  };
  const std::string wolf = CharacterGenerate::GetCommonCharacterConfig(AnimalType::Wolf03);
  // Both wolves use one configuration, and the kind passed to the getter picks the coat. The first
  // wolf is checked after the second is built, to show that its material was not changed along
  // with it.
  Node& grey = Build(wolf, AnimalType::Wolf01);
  EXPECT_EQ(coat(Build(wolf, AnimalType::Wolf03)), "Wolf/wolf_wolf_03");
  EXPECT_EQ(coat(grey), "Wolf/wolf_wolf_01");

  Await(models.GenerateHorse());
  Node& mine = models.GetHorseGO(CharacterGenerate::GetHorseConfig(AnimalType::Horse5));
  Node& other = models.GetHorseGO(CharacterGenerate::GetHorseConfig(4));
  // Horse numbers also start at 0, so 1 gives horse_02. The other horse, made from number 4, must
  // keep horse_05.
  models.ChangeHorseMaterial(mine, CharacterGenerate::GetHorseConfig(1));
  EXPECT_EQ(coat(mine), "Horse/horse_02");
  EXPECT_EQ(coat(other), "Horse/horse_05");

  const test::LogCapture log;
  // A wolf has no horse mesh to recolour, which is logged rather than thrown.
  models.ChangeHorseMaterial(grey, CharacterGenerate::GetHorseConfig(1));
  EXPECT_TRUE(log.Has("horse_horse_01 not find!"));
}

TEST(CharacterConfigs, RunsOfKindsCountTheirElements) {
  using enum AnimalType;
  // The kind's number becomes the element's: Cowboy3 gives 03 for head, body and pants alike.
  // Farmer02 gets a name without a number, while Cowboy and Horse1 get an empty string here;
  // horses have GetHorseConfig instead.
  const std::pair<AnimalType, const char*> cases[] = {
      {Cowboy3, "cowboy|head|cowboy_head_03|body|cowboy_body_03|pants|cowboy_pants_03"},
      {Zombies07, "zombies|zombies|zombies_zombies_07"},
      {Farmer02, "npc|farmer|npc_farmer"},
      {Cowboy, ""},
      {Horse1, ""}};
  for (const auto& [kind, config] : cases) {
    EXPECT_EQ(CharacterGenerate::GetCommonCharacterConfig(kind), config);
  }
}

}  // namespace
}  // namespace dw
