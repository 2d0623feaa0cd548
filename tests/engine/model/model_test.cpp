/*
 * Builds models in code, writes them as binary glTF into asset sources held in memory, and loads
 * them as templates to check the nodes that come out. The tests cover skinned copies and their
 * bones, where a single mesh is placed and how it is shared, the wording of errors, and files read
 * ahead of their load. Puppet() gives the skinned model, in which one clip raises one bone, so the
 * height of the renderer's bounds tells which skeleton it follows.
 */
#include "engine/model/model.h"

#include "engine/anim/animator.h"
#include "support/support.h"

namespace dw::test {
namespace {

// A cube on one bone, which a clip lifts by two metres.
ModelData Puppet() {
  // The cube has no skin of its own, so its vertices are given wholly to joint 0, one entry for
  // each position.
  MeshData cube = Mesh::Cube()->Data();
  cube.joints.assign(cube.positions.size(), glm::u8vec4(0));
  cube.weights.assign(cube.positions.size(), Fractions(255, 0, 0, 0));
  const ClipTrack rise{.node = "Hip", .position = {{0, 1}, {Vec3(0), Vec3(0, 2, 0)}}};
  // The mesh belongs to the node Skin while the clip moves only the Hip, so the bounds can rise
  // only by way of the bone. The layer in the extras is expected on the built node.
  return {.nodes = {{.name = "Hip"},
                    {.name = "Skin", .mesh = 0, .skin = 0, .extras = Json::Object{{"layer", 7}}}},
          .meshes = {{"Body", "", cube}},
          .skins = {{{0}, {Mat4(1)}}},
          .clips = {{"Rise", 1, false, {rise}}}};
}

TEST(ModelTest, ACopyMovesWithItsOwnBonesAndCanBeBoundToAnothersByName) {
  AddResources({{"Puppet.glb", WriteGlb(Puppet())}});
  Node& first = Template::Load("Puppet").Instantiate();
  Node& second = first.Clone();
  auto& skin = second.Find("Skin")->Require<SkinnedRenderer>();
  EXPECT_EQ(skin.GetNode().Layer(), 7);

  first.Require<Animator>().Sample("Rise", 1);
  // Half way through the one-second clip the bone is at 1, while the first puppet's is at 2. A
  // copy still tied to the first one's bones would show 2 below.
  second.Require<Animator>().Sample("Rise", 0.5f);
  EXPECT_TRUE(Near(skin.WorldBounds().Centre(), {0, 1, 0}));

  // The other tree has no bone called Hip, and the error has to name the one that is missing.
  EXPECT_THAT(ErrorOf([&] { skin.Rebind(Node::Create("Stump")); }), testing::HasSubstr("'Hip'"));
  skin.Rebind(first);
  EXPECT_TRUE(Near(skin.WorldBounds().Centre(), {0, 2, 0}));
  Destroy(first);
  // The renderer outlives the bones that it was bound to, and its bounds go back to the origin.
  EXPECT_TRUE(Near(skin.WorldBounds().Centre(), {0, 0, 0}));
}

TEST(ModelTest, OneMeshSitsOnTheTopNodeWithItsMarkersAndIsSharedBetweenBuilds) {
  const ModelData gun{.nodes = {{.name = "Mesh", .mesh = 0}, {.name = "Muzzle", .parent = 0}},
                      .meshes = {{"Gun", "steel", Mesh::Cube()->Data()}}};
  // The mesh names its material steel, which is looked up as steel.json in the same source as the
  // model.
  const AssetSourcePtr bundle = MemoryAssets(
      "guns", {{"Revolver.glb", WriteGlb(gun)}, {"steel.json", R"({"shader": "Unlit"})"}});
  const Template revolver = Template::Load("Revolver", bundle);
  Node& built = revolver.Instantiate();
  EXPECT_TRUE(built.Find("Muzzle"));
  // Require is called on the built node itself, not on a child called Mesh: that is where a lone
  // mesh belongs.
  EXPECT_EQ(built.Require<MeshRenderer>().SharedMaterial()->GetShader().name, "Unlit");
  // Comparing the mesh handles shows that two builds share one mesh and do not hold equal copies.
  EXPECT_EQ(built.Require<MeshRenderer>().mesh,
            revolver.Instantiate().Require<MeshRenderer>().mesh);
}

TEST(ModelTest, AMissingMaterialNamesTheFileAndTheMesh) {
  ModelData puppet = Puppet();
  puppet.meshes[0].material = "velvet";
  AddResources({{"Puppet.glb", WriteGlb(puppet)}});
  EXPECT_THAT(ErrorOf([] { Template::Load("Puppet").Instantiate(); }),
              testing::ContainsRegex("Puppet.glb.*'Body'.*'velvet'"));
}

// A file read ahead is parsed once, by the Load that comes after, and that Load reports its faults.
TEST(ModelTest, TheLoadAfterAReadAheadTakesTheFileAsItWasReadAndNamesItsFaults) {
  // The mesh's name marks which version of the file was read.
  const auto gun = [](std::string mesh) {
    return WriteGlb({.nodes = {{.name = "Mesh", .mesh = 0}},
                     .meshes = {{std::move(mesh), "", Mesh::Cube()->Data()}}});
  };
  // Both sources are called guns and hold the same path, so a file read ahead from one answers a
  // load from the other. Finding Old through the second source proves that its bytes were not
  // read.
  const AssetSourcePtr before = MemoryAssets("guns", {{"Revolver.glb", gun("Old")}});
  const AssetSourcePtr after = MemoryAssets("guns", {{"Revolver.glb", gun("New")}});
  Model::ReadAhead({before, "Revolver.glb"});
  // The loaded model is a temporary and is let go at the end of this statement, which the next
  // load depends on.
  EXPECT_TRUE(Model::Load({after, "Revolver.glb"})->FindMesh("Old"));
  // Once that model is let go, the file is read again.
  EXPECT_TRUE(Model::Load({after, "Revolver.glb"})->FindMesh("New"));

  // Reading a bad file ahead does not throw here. The second source has no Broken.glb, so the
  // message below can come only from the bytes that were read ahead.
  Model::ReadAhead({MemoryAssets("guns", {{"Broken.glb", "glTF"}}), "Broken.glb"});
  EXPECT_THAT(ErrorOf([&] {
                Model::Load({after, "Broken.glb"});
              }),
              testing::ContainsRegex("guns/Broken.glb: this is not a binary glTF file"));
}

}  // namespace
}  // namespace dw::test
