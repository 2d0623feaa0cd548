/*
 * Checks the bundled models of the game's people against their skeletons and against limits on
 * triangles and height. Both tests walk the names that People takes from the character database
 * and read each bundle from the data folder. The first joins bones to the skeleton by name and
 * checks that the rest pose moves nothing. The second adds up triangles per character before it
 * compares them, because a cowboy comes in parts.
 */
#include <gtest/gtest.h>

#include "engine/base/text.h"
#include "engine/io/files.h"
#include "engine/io/model_data.h"
#include "engine/io/zip.h"

namespace dw {
namespace {

constexpr size_t kMostTriangles = 4800, kMostFarTriangles = 1200;
constexpr float kTallestHat = 2.05f;

AssetSourcePtr Bundle(const std::string& name) {
  return OpenZip(name, ReadFile(DataFolder() / "StreamingAssets/assetbundles/players" /
                                (name + ".assetbundle")));
}

std::vector<std::string> People() {
  std::vector<std::string> names;
  const Json database = Json::Parse(Bundle("CharacterElementDatabase")->Read("main.json"));
  for (const Json& element : database.At("content").AsArray()) {
    const std::string& name = element.At("name").AsString();
    if (name.starts_with("cowboy_") || name.starts_with("npc_") || name.starts_with("lady_"))
      names.push_back(name);
  }
  return names;
}

// Climbs to the root, whose negative parent index ends the recursion, and multiplies parent before
// child.
Mat4 RestMatrix(const ModelData& model, int index) {
  if (index < 0) return Mat4(1);
  const ModelNode& node = model.nodes[index];
  return RestMatrix(model, node.parent) * Compose(node.position, node.rotation, node.scale);
}

TEST(PeopleModels, EachSitsUndeformedOnItsSkeletonByItsBoneNames) {
  const std::vector<std::string> people = People();
  // A fixed count keeps the loop from passing because the filter in People found too few.
  EXPECT_EQ(people.size(), 41u);
  std::map<std::string, ModelData> skeletons;
  for (const std::string& name : people) {
    const std::string base = std::string(Split(name, '_')[0]) + "_characterbase";
    if (!skeletons.contains(base)) skeletons[base] = ReadGlb(Bundle(base)->Read(base + ".glb"));
    const std::vector<ModelNode>& nodes = skeletons[base].nodes;

    const AssetSourcePtr bundle = Bundle(name);
    EXPECT_TRUE(bundle->Has(name + ".json")) << name;
    const ModelSkin skin = ReadGlb(bundle->Read("rendererobject.glb")).skins.at(0);
    const Json::Array bones = Json::Parse(bundle->Read("bonenames.json")).At("content").AsArray();
    // Names and inverse bind matrices are matched by index below.
    ASSERT_EQ(bones.size(), skin.bones.size()) << name;
    for (size_t i = 0; i < bones.size(); ++i) {
      const auto bone = std::ranges::find(nodes, bones[i].AsString(), &ModelNode::name);
      ASSERT_NE(bone, nodes.end()) << name << ": " << bones[i].AsString();
      // At rest the two matrices should cancel out. The probe has three different coordinates, so
      // swapped axes move it as well.
      const Mat4 skinning =
          RestMatrix(skeletons[base], bone - nodes.begin()) * skin.inverseBindMatrices[i];
      const Vec3 probe(1, 2, 3);
      EXPECT_LT(glm::distance(TransformPoint(skinning, probe), probe), 1e-3f)
          << name << ": " << bone->name;
    }
  }
}

TEST(PeopleModels, EveryCharacterKeepsToItsTrianglesAndItsHeight) {
  std::map<std::string, std::array<size_t, 2>> triangles;
  for (const std::string& name : People()) {
    const ModelData model = ReadGlb(Bundle(name)->Read("rendererobject.glb"));
    // Cowboy parts that end in the same two characters add up as one: those in 03 all go to "suit
    // 03". Mesh 0 is the near model and mesh 1 the far one.
    const std::string character =
        name.starts_with("cowboy_") ? "suit " + name.substr(name.size() - 2) : name;
    for (int far = 0; far < 2; ++far)
      triangles[character][far] += model.meshes.at(far).data.indices.size() / 3;
    EXPECT_LT(std::ranges::max(model.meshes[0].data.positions, {}, [](Vec3 p) { return p.y; }).y,
              kTallestHat)
        << name;
  }
  for (const auto& [character, counts] : triangles) {
    EXPECT_LE(counts[0], kMostTriangles) << character;
    EXPECT_LE(counts[1], kMostFarTriangles) << character;
  }
}

}  // namespace
}  // namespace dw
