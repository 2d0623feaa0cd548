/*
 * Writes a small model as binary glTF, reads it back and compares the two, then checks the stored
 * numbers themselves and what happens to altered files. Most tests start from the model that
 * Figure() builds. TextOf takes the JSON out of the written bytes and WithText puts an edited copy
 * back with its lengths put right, so a test can spoil one value and know that the refusal comes
 * from that value. The last test spoils single bytes at random instead, and accepts either a good
 * read or an Error.
 */
#include <cstring>

#include "engine/base/error.h"
#include "engine/base/random.h"
#include "engine/io/model_data.h"
#include "support/support.h"

namespace dw {
namespace {

using test::Near;
using testing::HasSubstr;

// The numbers here are relied on further down: the Hip's x of 1 and the largest x of 4 in the
// triangle are looked up again, negated, in TheFileIsRightHanded. The names and the node order
// matter to the table of bad files, where node 1 is the Knee under the Hip.
ModelData Figure() {
  const MeshData triangle{
      .positions = {{1, 0, 0}, {2, 3, 0}, {4, 0, 5}},
      .normals = {PackNormal({1, 2, 3}), PackNormal({-1, 0, 0}), {90, -90, 0, 0}},
      .colours = {{1, 2, 3, 255}, {0x80, 0x40, 0xFF, 51}, kOpaqueWhite},
      .uvs = {{0, 0}, {-2, 0.5f}, {1, 7}},
      .light = std::vector(3, Fractions(255, 51, 0, 153)),
      .joints = std::vector(3, glm::u8vec4(0, 1, 0, 0)),
      .weights = std::vector(3, Fractions(128, 127, 0, 0)),
      .indices = {0, 1, 2}};
  const Quat turn = FromEuler({10, 20, 30});
  ModelData model;
  // The second mesh has no vertices and no material, and serves as the far mesh of node 2, so an
  // empty mesh must keep its place for that index to stay right.
  model.meshes = {{"Body", "Skin", triangle}, {"Nothing", "", {}}};
  model.nodes = {{.name = "Hip", .position = {1, 2, 3}, .rotation = turn, .scale = {1, 2, 1}},
                 {.name = "Knee", .parent = 0, .extras = Json::Parse(R"({"z": [], "a": {}})")},
                 {.name = "Body", .mesh = 0, .farMesh = 1, .skin = 0}};
  // There is one inverse bind matrix for each joint, in the same order: the first belongs to node
  // 0 and the second to node 1.
  model.skins = {{{0, 1}, {Compose({1, 2, 3}, turn, Vec3(1)), Mat4(1)}}};
  model.clips = {{"Walk",
                  2,
                  true,
                  {{.node = "Knee", .rotation = {{0, 1}, {kNoRotation, turn}}},
                   {.node = "", .position = {{0, 1}, {{1, 0, 0}, {2, 0, 0}}}},
                   {.node = "Elsewhere", .scale = {{0.5f}, {Vec3(2)}}}}},
                 {"Wait", 3, false, {}}};
  return model;
}

// The file's header takes 12 bytes, and the length of the JSON chunk comes straight after it. The
// bytes are copied as they lie, which takes the machine to be little-endian as the format is.
size_t TextLength(const std::string& glb) {
  uint32_t length;
  std::memcpy(&length, &glb[12], sizeof length);
  return length;
}

// The text begins at byte 20: 12 bytes of header, 4 of chunk length and 4 of chunk type.
Json TextOf(const std::string& glb) { return Json::Parse(glb.substr(20, TextLength(glb))); }

std::string WithText(std::string glb, const Json& json) {
  std::string text = json.Dump();
  // Chunks must end on a multiple of four bytes, and JSON is padded with spaces: 13 bytes become
  // (13 + 3) / 4 * 4 = 16.
  text.resize((text.size() + 3) / 4 * 4, ' ');
  // TextLength still reads the old length here, so this has to come before the lengths are
  // overwritten.
  glb.replace(20, TextLength(glb), text);
  const uint32_t lengths[] = {static_cast<uint32_t>(glb.size()),
                              static_cast<uint32_t>(text.size())};
  // The whole file's length at byte 8 and the chunk's at byte 12 lie side by side, so one copy of
  // eight bytes sets both.
  std::memcpy(&glb[8], lengths, sizeof lengths);
  return glb;
}

TEST(Glb, AModelComesBackAsItWasWritten) {
  const ModelData model = Figure();
  const ModelData read = ReadGlb(WriteGlb(model));

  ASSERT_EQ(read.meshes.size(), 2u);
  const MeshData &mesh = read.meshes[0].data, &original = model.meshes[0].data;
  EXPECT_EQ(read.meshes[0].material, "Skin");
  EXPECT_EQ(mesh.positions, original.positions);
  EXPECT_EQ(mesh.indices, original.indices);
  EXPECT_EQ(mesh.colours, original.colours);
  EXPECT_EQ(mesh.uvs, original.uvs);
  EXPECT_EQ(mesh.light, original.light);
  EXPECT_EQ(mesh.joints, original.joints);
  EXPECT_EQ(mesh.normals, original.normals);
  EXPECT_EQ(mesh.weights, original.weights);
  EXPECT_TRUE(read.meshes[1].data.positions.empty());

  ASSERT_EQ(read.nodes.size(), 3u);
  EXPECT_EQ(read.nodes[0].position, model.nodes[0].position);
  // Rotations are compared by where they turn a vector, as a quaternion and its negative are the
  // same turn though their numbers differ.
  EXPECT_TRUE(Near(read.nodes[0].rotation * kRight, model.nodes[0].rotation * kRight));
  EXPECT_EQ(read.nodes[1].parent, 0);
  EXPECT_EQ(read.nodes[1].extras.Dump(), model.nodes[1].extras.Dump());
  EXPECT_EQ(read.nodes[2].farMesh, 1);
  EXPECT_EQ(read.skins.at(0).inverseBindMatrices, model.skins[0].inverseBindMatrices);

  ASSERT_EQ(read.clips.size(), 2u);
  const ClipData& walk = read.clips[0];
  EXPECT_TRUE(walk.loops && walk.length == 2);
  ASSERT_EQ(walk.tracks.size(), 3u);
  EXPECT_EQ(walk.tracks[1].node, "");
  EXPECT_EQ(walk.tracks[1].position.values.at(1), Vec3(2, 0, 0));
  EXPECT_EQ(walk.tracks[2].node, "Elsewhere");
  EXPECT_TRUE(read.clips[1].tracks.empty() && read.clips[1].length == 3);
}

// A skinned vertex whose weights fell short of one would be drawn pulled toward the origin.
TEST(Glb, WeightsKeepTheirRatiosAndSumToExactlyOne) {
  EXPECT_EQ(ToWeights({1, 0, 0, 0}), Fractions(255, 0, 0, 0));
  // A lone weight takes the whole 255 however small it was, since only the ratios count.
  EXPECT_EQ(ToWeights({0, 0.2f, 0, 0}), Fractions(0, 255, 0, 0));
  EXPECT_EQ(ToWeights({1, 1, 1, 0}), Fractions(85, 85, 85, 0));
  for (const Vec4& weights : {Vec4(0.25f), Vec4(0.1f, 0.3f, 0.6f, 0), Vec4(0.5f, 0.5f, 0, 0),
                              Vec4(0.002f, 0.001f, 0.997f, 0), Vec4(3, 1, 1, 1)}) {
    const Fractions stored = ToWeights(weights);
    // Four weights of 0.25 come to 63.75 each; rounded to 64 they would sum to 256, so one of them
    // has to give up 1.
    const Vec4 exact = weights / (weights.x + weights.y + weights.z + weights.w) * 255.f;
    EXPECT_EQ(stored.x + stored.y + stored.z + stored.w, 255) << exact.x;
    // Each is rounded, and the largest takes up what that rounding left over.
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(stored[i], exact[i], 2) << i << " of " << exact.x;
  }
}

// The round trip above would also pass if nothing were mirrored, so this looks at what is stored.
// Writer and reader have to agree on the mirrored x: changing one alone breaks the round trip.
TEST(Glb, TheFileIsRightHanded) {
  const Json text = TextOf(WriteGlb(Figure()));
  EXPECT_EQ(text.At("nodes").AsArray()[0].At("translation").AsArray()[0].AsNumber(), -1);
  // The x values 1, 2 and 4 are stored as -1, -2 and -4, so the minimum has to be worked out after
  // mirroring.
  EXPECT_EQ(text.At("accessors").AsArray()[0].At("min").AsArray()[0].AsNumber(), -4);
}

TEST(Glb, ABadFileIsRefusedWithThePlace) {
  const std::string glb = WriteGlb(Figure());
  // Each row sets one key of one entry in a top-level list. A count of 4000000000 fits in 32
  // unsigned bits, but its size in bytes, at 12 to a position, does not. A count of 2 stays inside
  // the buffer and disagrees with the three normals instead.
  const struct {
    const char* list;
    int index;
    const char* key;
    const char* value;
    const char* message;
  } cases[] = {
      {"accessors", 0, "count", "4000000000", "mesh 'Body': accessor 0 reaches outside"},
      {"accessors", 0, "count", "2", "mesh 'Body': its attributes differ"},
      {"bufferViews", 0, "byteOffset", "99999", "reaches outside"},
      {"buffers", 0, "uri", R"("/etc/passwd")", "inside the file"},
      {"nodes", 1, "children", "[0]", "its own ancestor"},
      {"nodes", 2, "mesh", "7", "node 'Body': there is no mesh 7"},
      {"skins", 0, "joints", "[0, 44]", "there is no node 44"},
  };
  for (const auto& [list, index, key, value, message] : cases) {
    Json text = TextOf(glb);
    text[list].AsArray()[index][key] = Json::Parse(value);
    EXPECT_THAT(test::ErrorOf([&] { ReadGlb(WithText(glb, text)); }), HasSubstr(message));
  }
  // With four bytes gone, the length in the header is more than what is there.
  EXPECT_THAT(test::ErrorOf([&] { ReadGlb(glb.substr(0, glb.size() - 4)); }), HasSubstr("cut"));
}

TEST(Glb, RandomDamageNeverCrashes) {
  const std::string glb = WriteGlb(Figure());
  Random random(3);
  int refused = 0;
  for (int i = 0; i < 400; ++i) {
    std::string damaged = glb;
    // Digits and a minus sign can leave the JSON readable with a wrong number in it, so that some
    // of the damage gets past the parser to the checks behind it.
    damaged[random.Below(static_cast<int>(glb.size()))] = "0179-\xff"[random.Below(6)];
    try {
      ReadGlb(damaged);
    } catch (const Error&) {
      // Only Error counts as a refusal; another kind of exception would escape and fail the test.
      ++refused;
    }
  }
  EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace dw
