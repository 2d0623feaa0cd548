// These draw with a real GL context, and look at the pixels.
#include <chrono>
#include <string>
#include <thread>

#include "engine/render/accumulation_blur.h"
#include "engine/render/batching.h"
#include "engine/render/environment.h"
#include "engine/render/figure_shadows.h"
#include "engine/render/particles.h"
#include "engine/render/ribbons.h"
#include "engine/render/screen.h"
#include "engine/shell/window.h"
#include "support/support.h"

namespace dw::test {
namespace {

// Channels of only 0 and 1 come back from eight-bit pixels unchanged, so these can be compared
// exactly, while a mixed value such as 0.5 needs Near.
constexpr Colour kRed{1, 0, 0, 1};
constexpr Colour kGreen{0, 1, 0, 1};
constexpr Colour kBlue{0, 0, 1, 1};
constexpr Colour kBlack{0, 0, 0, 1};

Camera& AddCamera() {
  auto& camera = Node::Create("Camera").Add<Camera>();
  camera.clear = ClearMode::Colour;
  camera.orthographic = true;
  return camera;
}

// The renderer comes back so that a test can swap its mesh or reach its node. A negative size on
// one axis mirrors the cube, which turns the winding of its triangles round.
MeshRenderer& AddCube(Vec3 position, Colour colour, std::string_view shader = "Unlit",
                      Vec3 size = Vec3(1)) {
  Node& node = Node::Create("Cube");
  node.SetLocalPose(position, kNoRotation, size);
  auto& renderer = node.Add<MeshRenderer>();
  renderer.mesh = Mesh::Cube();
  renderer.OwnMaterial().SetShader(shader);
  renderer.OwnMaterial().SetColour("_Color", colour);
  return renderer;
}

// Draw steps the game, draws one frame and copies its pixels. At and AtPixel look only at that
// copy, so a change to the scene shows in them after the next Draw and not before.
class DrawingTest : public testing::Test {
 protected:
  void Draw() {
    StepFrames();
    window_.DrawFrame();
    picture_ = window_.GetGraphics().ReadScreen();
  }
  // Screen points count from the bottom and picture rows from the top: of 100 rows, a y of 30.7 is
  // cut to 30 and read from row 99 - 30 = 69.
  Vec3 AtPixel(Vec2 pixel) const {
    return ToColour(picture_.At(pixel.x, picture_.Size().y - 1 - static_cast<int>(pixel.y)));
  }
  // The depth is dropped, so this gives whatever was drawn at the point's place on the screen,
  // which need not lie at the point itself.
  Vec3 At(Vec3 point) const { return AtPixel(camera_.WorldToScreen(point)); }
  FrameStats Stats() { return window_.GetGraphics().Stats(); }

  // Declared first, so it is built before the camera is made. The pixel positions in the tests are
  // reckoned from its 100 by 100.
  Window window_{{.size = {100, 100}, .offscreen = true}};
  Camera& camera_ = AddCamera();
  Image picture_;
};

TEST_F(DrawingTest, ShowsFrontFacesWhereTheCameraSaysNearestFirstAndCullsTheRest) {
  camera_.orthographic = false;
  AddCube({2, 2, 8}, kRed);
  // Larger, and twice as far along the same line of sight, so the red cube hides its middle. The
  // point {2, 2, 14} has a slope of 0.14, under the red cube's least of 1.5 / 8.5 = 0.18, and so
  // looks past it.
  AddCube({4, 4, 16}, kGreen, "Unlit", Vec3(5));
  AddCube({0, 0, -8}, kGreen);
  // Mirroring turns the winding round, so this quad shows only if the sign of the scale is allowed
  // for when front faces are chosen.
  AddCube({-2, 2, 8}, kBlue, "Unlit", {-1, 1, 1}).mesh = Mesh::Quad();
  MeshRenderer& averted = AddCube({-2, -2, 8}, kBlue);
  averted.mesh = Mesh::Quad();
  averted.GetNode().SetEuler({0, 180, 0});
  MeshRenderer& distant = AddCube({5, -5, 20}, kRed);
  distant.farMesh = Mesh::Quad();

  for (const int samples : {1, 4}) {
    window_.GetGraphics().SetSamples(samples);
    Draw();
    EXPECT_EQ(At({2, 2, 8}), Vec3(kRed));
    EXPECT_EQ(At({2, 2, 14}), Vec3(kGreen));
    EXPECT_EQ(At({-2, 2, 8}), Vec3(kBlue));
    EXPECT_EQ(At({-2, -2, 8}), Vec3(kBlack));
    // Two cubes of 12 and three quads of 2 make 30. The averted quad counts although none of it
    // shows, the cube behind the camera does not, and the distant cube goes as its far mesh.
    EXPECT_EQ(Stats().triangles, 2 * 12 + 3 * 2);
  }
}

TEST_F(DrawingTest, LaterCamerasDrawTheirOwnLayersOnTopAndTargetsComeFirstAndUpright) {
  AddCube({0, 0, 2}, kRed, "Unlit", {10, 10, 1});
  AddCube({-3, 0, 50}, kGreen).GetNode().SetLayer(1);
  AddCube({0, 2.5f, 5}, kBlue, "Unlit", {10, 5, 1}).GetNode().SetLayer(2);
  camera_.cullingMask = LayerMask::Only(0);
  Camera& above = AddCamera();
  above.depth = 1;
  // With the depth cleared but the colour kept, the green cube at 50 shows over the red slab at 2.
  above.clear = ClearMode::Depth;
  above.cullingMask = LayerMask::Only(1);
  Camera& inset = AddCamera();
  inset.depth = 2;
  inset.cullingMask = LayerMask::Only(2);
  // A camera with a target is drawn before those for the screen whatever its depth, so the overlay
  // of `above` finds this picture ready although 2 comes after 1.
  inset.target = std::make_shared<RenderTexture>(IVec2(16, 16), 4);
  above.overlay.Connect(above, [&](DrawList& list) {
    list.AddRect({inset.target}, {{60, 0}, {100, 40}}, kWhite);
  });
  Draw();
  EXPECT_EQ(At({-3, 0, 1}), Vec3(kGreen));
  // The blue slab spans heights 0 to 5, the upper half of what the inset sees. Blue at 30 with red
  // showing through at 10 proves the picture upright.
  EXPECT_EQ(AtPixel({80, 30}), Vec3(kBlue));
  EXPECT_EQ(AtPixel({80, 10}), Vec3(kRed));
}

TEST_F(DrawingTest, ListsAreBatchedClippedMaskedAndSeeChangedTextures) {
  // Two texels, one above the other, stretched over 50 pixels without smoothing: the upper covers
  // heights 25 to 50, the lower 0 to 25.
  const auto texture = std::make_shared<Texture>(Image({1, 2}, ToPixel(kRed)), Sampling{false});
  ScreenOverlay().Connect(camera_, [&](DrawList& list) {
    const Brush clipped{.texture = texture, .clip = Rect{{0, 10}, {30, 40}}};
    list.AddRect(clipped, {{0, 0}, {20, 50}}, kWhite);
    list.AddRect(clipped, {{20, 0}, {50, 50}}, {1, 1, 1, 0.5f});
    list.AddRect({.mask = CircleMask{{75, 75}, 20}}, {{50, 50}, {100, 100}}, kBlue);
  });
  Draw();
  // Row 1 is the lower texel. The texture has already been drawn once, so the next picture is
  // right only if the change goes up as well.
  texture->Paste(Image({1, 1}, ToPixel(kGreen)), {0, 1});
  Draw();
  // The two textured rectangles share a texture and a clip and go together; the masked one takes
  // the second draw.
  EXPECT_EQ(Stats().draws, 2);
  EXPECT_EQ(AtPixel({10, 35}), Vec3(kRed));
  EXPECT_EQ(AtPixel({10, 15}), Vec3(kGreen));
  EXPECT_TRUE(Near(AtPixel({25, 35}), {0.5f, 0, 0}, 0.01f));
  EXPECT_EQ(AtPixel({75, 90}), Vec3(kBlue));
  // Below, above and to the right of the clip, then inside the blue rectangle but 18 from the
  // circle's centre each way, about 25 against a radius of 20.
  for (const Vec2& outside : {Vec2(10, 5), Vec2(10, 45), Vec2(35, 25), Vec2(57, 57)}) {
    EXPECT_EQ(AtPixel(outside), Vec3(kBlack));
  }
}

TEST_F(DrawingTest, SceneryAndFiguresShadeTheGroundAndSceneryShadesFigures) {
  camera_.GetNode().SetLocalPose({0, 12, 0}, FromEuler({90, 0, 0}), Vec3(1));
  AddCube({0, -0.5f, 0}, Colour(0.5f), "Ground", {20, 1, 20});
  AddCube({-3, 1.5f, 3}, kWhite, "Lit", {1, 3, 2});
  auto& place = Node::Create("Place").Add<Environment>();
  // The sun stands at 45 degrees on the -x side, so a shadow reaches as far towards +x as its
  // caster is high: from the pillar's edge at -2.5, with a height of 3, it ends at 0.5.
  place.toSun = {-1, 1, 0};
  // Lets the place take its scenery before the figure is made, so that the figure casts only
  // through its ProjectedShadow.
  StepFrames();
  Node& figure = AddCube({-3, 1, -3}, Colour(0.5f), "Lit", {0.6f, 2, 0.6f}).GetNode();
  auto& shadow = figure.Add<ProjectedShadow>();
  // Open ground is the measure. The figure has the same grey, so the comparison serves for its top
  // too.
  const auto isShaded = [&](Vec3 point) { return At(point).r < 0.8f * At({3, 0, 0}).r; };

  Draw();
  EXPECT_TRUE(isShaded({-1, 0, 3}));
  EXPECT_FALSE(isShaded({1.5f, 0, 3}));
  EXPECT_TRUE(isShaded({-1.5f, 0, -3}));
  EXPECT_FALSE(isShaded({-3, 2, -3}));

  shadow.SetEnabled(false);
  Draw();
  EXPECT_FALSE(isShaded({-1.5f, 0, -3}));
  // At height 1.5 the pillar's shade reaches from -2.5 to -1, so the figure's top at -2 lies
  // within it.
  figure.SetPosition({-2, 0.5f, 3});
  Draw();
  EXPECT_TRUE(isShaded({-2, 1.5f, 3}));
}

// The second place draws its map over the first one's, which is kept between them.
TEST_F(DrawingTest, APlaceEnteredAfterAnotherCastsItsOwnSceneryShadowsAndNotTheOnesBefore) {
  camera_.GetNode().SetLocalPose({0, 12, 0}, FromEuler({90, 0, 0}), Vec3(1));
  // The cubes hang under the place so that they go with it when it is destroyed; a pillar left
  // standing would still shade the old spot.
  const auto enter = [&](Vec3 pillar) {
    Node& place = Node::Create("Place");
    AddCube({0, -0.5f, 0}, Colour(0.5f), "Ground", {20, 1, 20}).GetNode().SetParent(&place);
    AddCube(pillar, kWhite, "Lit", {1, 3, 2}).GetNode().SetParent(&place);
    place.Add<Environment>().toSun = {-1, 1, 0};  // which takes what was made with it as scenery
    return &place;
  };
  const auto isShaded = [&](Vec3 point) { return At(point).r < 0.8f * At({3, 0, 0}).r; };

  Node* place = enter({-3, 1.5f, 3});
  Draw();
  EXPECT_TRUE(isShaded({-1, 0, 3}));
  Destroy(place);
  Draw();
  place = enter({-3, 1.5f, -3});
  Draw();
  EXPECT_FALSE(isShaded({-1, 0, 3}));
  EXPECT_TRUE(isShaded({-1, 0, -3}));
}

TEST_F(DrawingTest, SiftingSceneryLosesNoPixelHoweverItIsTurnedOrMirrored) {
  std::vector<MeshRenderer*> cubes;
  for (int i = 0; i < 12; ++i) {
    // Whole-number division lays the cubes out in rows of four: 6 gives x = 2 * 3 - 5 = 1 and y =
    // 1 * 3 - 3 = 0. Odd ones are mirrored.
    const Vec3 position{i % 4 * 3 - 5, i / 4 * 3 - 3, 9};
    cubes.push_back(&AddCube(position, kRed, "Unlit", {i % 2 ? -2 : 2, 1, 1.5f}));
    cubes.back()->GetNode().SetEuler({i * 50 + 5, i * 35 + 5, i * 20});
    cubes.back()->MarkAsScenery();
  }
  // An orthographic view sees every face from one direction, a perspective one from a direction
  // that changes with the place, so different triangles are turned away in each.
  for (const bool orthographic : {true, false}) {
    camera_.orthographic = orthographic;
    // The same cubes in the same poses are drawn first as things that move, which are not sifted,
    // then as scenery, so a pixel that differs betrays a triangle wrongly left out.
    for (MeshRenderer* cube : cubes) cube->moves = true;
    Draw();
    const Image whole = picture_;
    for (MeshRenderer* cube : cubes) cube->moves = false;
    Draw();
    EXPECT_TRUE(std::ranges::equal(picture_.Pixels(), whole.Pixels())) << orthographic;
  }
}

// Past 65536 vertices a mesh needs long indices: cut short, these would point into the padding,
// which lies behind the camera, and the cubes would not show.
TEST_F(DrawingTest, AMeshWithMoreVerticesThanShortIndicesReachDrawsWholeAndSifted) {
  constexpr uint32_t kPadding = UINT16_MAX + 1;
  MeshData data{.positions = Mesh::Cube()->Data().positions,
                .indices = Mesh::Cube()->Data().indices};
  // Put in front, the padding pushes the cube's own vertices up by 65536, so each index has to
  // move as far: 0 becomes 65536, which sixteen bits would turn back into 0.
  data.positions.insert(data.positions.begin(), kPadding, Vec3(0, 0, -50));
  for (uint32_t& index : data.indices) index += kPadding;
  const auto mesh = std::make_shared<Mesh>(std::move(data));
  AddCube({-2, 0, 8}, kRed, "Unlit", Vec3(2)).mesh = mesh;
  MeshRenderer& scenery = AddCube({2, 0, 8}, kGreen, "Unlit", Vec3(2));
  scenery.mesh = mesh;
  scenery.MarkAsScenery();

  Draw();
  EXPECT_EQ(At({-2, 0, 8}), Vec3(kRed));
  EXPECT_EQ(At({2, 0, 8}), Vec3(kGreen));
}

// On a software rasteriser a frame goes out in batches, and a batch waits for the ones before it.
TEST_F(DrawingTest, AFrameOfManyBatchesIsDrawnWholeFrameAfterFrame) {
  constexpr int kCopies = 1000;  // of the cube, in one mesh: twelve thousand triangles
  const MeshData& cube = Mesh::Cube()->Data();
  MeshData data;
  for (int copy = 0; copy < kCopies; ++copy) {
    // Taken before the copy is added, so it is where the copy's vertices begin. The copies all lie
    // on one spot and look like a single cube.
    const auto first = static_cast<uint32_t>(data.positions.size());
    data.positions.insert(data.positions.end(), cube.positions.begin(), cube.positions.end());
    for (const uint32_t index : cube.indices) data.indices.push_back(first + index);
  }
  const auto mesh = std::make_shared<Mesh>(std::move(data));
  const Colour colours[] = {kRed, kGreen, kBlue};
  for (int i = 0; i < 3; ++i) {
    AddCube({i * 2 - 2, 0, 8}, colours[i], "Unlit", Vec3(1.5f)).mesh = mesh;
  }

  for (int frame = 0; frame < 3; ++frame) {
    Draw();
    // The copies hide one another, so the picture alone could not tell that some were missing; the
    // count of 36000 covers them all.
    EXPECT_EQ(Stats().triangles, 3 * 12 * kCopies);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(At({i * 2 - 2, 0, 8}), Vec3(colours[i])) << frame;
  }
}

TEST_F(DrawingTest, FogCanBeSwitchedOffAndLampsLightWhatMoves) {
  auto& place = Node::Create("Place").Add<Environment>();
  // This leaves the lamp as the only light. It stands 2.5 in front of the right cube's face and 7
  // to the side of the left cube, which must stay nearly dark.
  place.sunLight = place.skyFill = place.bounce = Vec3(0);
  place.lamps = {{{3, 0, 47}}};
  place.fogColour = kBlue;
  place.fogDensity = place.fogLimit = 1;
  AddCube({-4, 0, 50}, kRed, "Lit");
  AddCube({3, 0, 50}, kRed, "Lit");
  Draw();
  EXPECT_EQ(At({3, 0, 50}), Vec3(kBlue));
  place.fog = false;
  Draw();
  EXPECT_GT(At({3, 0, 50}).r, 0.5f);
  EXPECT_LT(At({-4, 0, 50}).r, 0.1f);
}

TEST_F(DrawingTest, EveryShaderDrawsPlainAndTexturedAndSkinned) {
  // On black, a shader that multiplies would show nothing; on grey it darkens and one that adds
  // brightens. Grey has as much green as red, so the bare background fails the check below.
  camera_.background = Colour(0.5f);
  MeshData data = Mesh::Cube()->Data();
  // Four bones at a quarter each are all the same node, so the blend is that node's pose and the
  // cube appears at {3, 3, 5} although Body stays at the origin. Without skinning it would miss
  // the pixel that is read.
  data.joints.assign(data.positions.size(), {0, 1, 2, 3});
  data.weights.assign(data.positions.size(), ToWeights(Vec4(0.25f)));
  auto& renderer = Node::Create("Body").Add<SkinnedRenderer>();
  Node& bone = Node::Create("Bone");
  bone.SetPosition({3, 3, 5});
  renderer.bones.assign(4, bone);
  renderer.inverseBindMatrices.assign(4, Mat4(1));
  renderer.mesh = std::make_shared<Mesh>(data);
  renderer.OwnMaterial().SetColour("_Color", kRed);
  for (const TexturePtr& texture : {TexturePtr(), Texture::White()}) {
    renderer.OwnMaterial().SetTexture(kMainTexture, texture);
    renderer.OwnMaterial().SetTexture("_DetailTex", texture);
    for (const char* shader : {"Lit", "VertexLit", "Ground", "Decal", "Multiply", "Unlit",
                               "Transparent", "Additive", "Smoke", "Water"}) {
      renderer.OwnMaterial().SetShader(shader);
      Draw();
      EXPECT_GT(At({3, 3, 5}).r, At({3, 3, 5}).g + 0.2f) << shader;
    }
  }
}

TEST_F(DrawingTest, ParticlesAndLinesFaceTheCamera) {
  // The view now runs along +x, so a puff or line that kept to the plane of x and y would be seen
  // edge-on.
  camera_.GetNode().SetLocalPose({-10, 0, 0}, FromEuler({0, 90, 0}), Vec3(1));
  auto& puff = Node::Create("Puff").Add<ParticleSystem>();
  puff.burst = 1;
  puff.flake = Flake::Drop;
  puff.size = Vec2(2);
  puff.colours = {kGreen};
  auto& rein = Node::Create("Rein").Add<LineRenderer>();
  rein.points = {{0, 3, -3}, {0, 3, 3}};
  // A width of 1 around height 3 covers 2.5 to 3.5, so 3.3 is on the line and 2 is off it.
  rein.startWidth = rein.endWidth = 1;
  rein.OwnMaterial().SetShader("Unlit");
  Draw();
  EXPECT_EQ(At({0, 0.5f, 0.5f}), Vec3(kGreen));
  EXPECT_EQ(At({0, 3.3f, 2}), Vec3(kWhite));
  EXPECT_EQ(At({0, 2, 2}), Vec3(kBlack));
}

TEST_F(DrawingTest, BlurKeepsAShareOfEarlierFramesUntilItIsSwitchedOff) {
  auto& blur = camera_.GetNode().Add<AccumulationBlur>();
  blur.blurAmount = 0.75f;
  camera_.background = kRed;
  Draw();
  camera_.background = kBlue;
  Draw();
  EXPECT_TRUE(Near(AtPixel({50, 50}), {0.75f, 0, 0.25f}, 0.01f));
  // Switching off must forget the earlier frames. Were they kept, the next picture would be 0.75
  // of the last one and 0.25 of blue, about {0.56, 0, 0.44}.
  blur.SetEnabled(false);
  blur.SetEnabled(true);
  Draw();
  EXPECT_EQ(AtPixel({50, 50}), Vec3(kBlue));
}

TEST_F(DrawingTest, ABatchTakesOneDrawAndLetsGoOfWhatChanges) {
  Node& scenery = Node::Create("Scenery");
  for (const float x : {1.f, 2.5f, 4.f}) {
    MeshRenderer& crate = AddCube({x, 0, 5}, kWhite);
    // One shared material in place of each cube's own lets the three crates go into one batch.
    crate.SetSharedMaterial(Material::Load("Unlit"));
    crate.GetNode().SetParent(&scenery);
  }
  EXPECT_EQ(CombineStatic(scenery), 1);
  Draw();
  EXPECT_EQ(Stats().draws, 1);
  EXPECT_EQ(At({4, 0, 5}), Vec3(kWhite));

  // The batch was made with the crates where they stood, so one that is hidden or moved has to
  // leave it, while the third goes on being drawn from it.
  scenery.Child(0).SetActive(false);
  scenery.Child(1).SetPosition({2.5f, 3, 5});
  Draw();
  EXPECT_EQ(At({1, 0, 5}), Vec3(kBlack));
  EXPECT_EQ(At({2.5f, 0, 5}), Vec3(kBlack));
  EXPECT_EQ(At({2.5f, 3, 5}), Vec3(kWhite));
  EXPECT_EQ(At({4, 0, 5}), Vec3(kWhite));
}

TEST_F(DrawingTest, AnAtlasKeepsEachPartItsPlaceAndItsPicture) {
  Node& group = Node::Create("Group");
  // The parts keep their places in the world when they join, so each lies 2 below the group, and
  // the combined mesh has to allow for that.
  group.SetPosition({0, 2, 0});
  const Colour colours[] = {kRed, kGreen, kBlue};
  for (int i = 0; i < 3; ++i) {
    MeshRenderer& part = AddCube({i * 2, 0, 5}, kWhite);
    part.OwnMaterial().SetTexture(kMainTexture,
                                  std::make_shared<Texture>(Image({40, 40}, ToPixel(colours[i]))));
    part.GetNode().SetParent(&group);
  }
  ASSERT_TRUE(CombineWithAtlas(group, 64, 4));
  Draw();
  EXPECT_EQ(Stats().draws, 1);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(At({i * 2, 0, 5}), Vec3(colours[i]));
}

TEST(WindowTest, MeshesOutliveOneWindowAndAreDrawnInTheNext) {
  // Made before there is a window, so the mesh must go up into whichever context draws it, and
  // again in the second turn, when the first context is gone.
  AddCamera();
  AddCube({0, 0, 5}, kRed);
  for (int turn = 0; turn < 2; ++turn) {
    Window window({.size = {40, 20}, .offscreen = true});
    window.DrawFrame();
    EXPECT_EQ(Screen::Size(), IVec2(40, 20));
    // The window counts from the top: 5 down of 20 is 15 up.
    EXPECT_EQ(window.ToScreen({10, 5}), Vec2(10, 15));
    EXPECT_EQ(window.GetGraphics().ReadScreen().At(20, 10), ToPixel(kRed));
  }
}

// Taller than the band of rows that goes up at a time, with half-clear pixels in the last band.
TEST(WindowTest, APictureFromAFileIsDrawnInEveryWindowAndReadAgainAfterItsPixelsGo) {
  constexpr IVec2 kSize{40, 8000};
  Image picture(kSize, ToPixel(kRed));
  // Each screen pixel covers 8000 / 40 = 200 rows, so blue begins at screen row 20 and the
  // half-clear last 400 rows fill screen rows 38 and 39.
  for (int y = kSize.y / 2; y < kSize.y; ++y) {
    for (int x = 0; x < kSize.x; ++x)
      picture.At(x, y) = ToPixel({0, 0, 1, y < kSize.y - 400 ? 1 : 0.5f});
  }
  AddResources({{"Tall.png", picture.ToPng()}});
  const TexturePtr texture = Texture::Load("Tall", nullptr, {.smooth = false});
  EXPECT_EQ(texture->Size(), kSize);
  ScreenOverlay().Connect(AddCamera(), [&](DrawList& list) {
    list.AddRect({.texture = texture}, {{0, 0}, {40, 40}}, kWhite);
  });
  for (int turn = 0; turn < 2; ++turn) {
    Window window({.size = {40, 40}, .offscreen = true});
    window.DrawFrame();
    const Image screen = window.GetGraphics().ReadScreen();
    EXPECT_EQ(screen.At(20, 1), ToPixel(kRed));
    EXPECT_EQ(screen.At(20, 30), ToPixel(kBlue));
    EXPECT_TRUE(Near(Vec3(ToColour(screen.At(20, 39))), {0, 0, 0.5f}, 0.01f));
    // Pixels read again must have the file's own colour and alpha, not a blue already multiplied
    // by 0.5.
    EXPECT_EQ(texture->GetImage().At(3, kSize.y - 1), picture.At(3, kSize.y - 1));
  }
}

// Larger than a frame takes in, so the first frame leaves it half done and drawing finishes it.
TEST(WindowTest, APreparedPictureGoesUpBeforeItIsDrawnAndIsWholeWhenItIs) {
  constexpr IVec2 kSize{1000, 2000};
  Image picture(kSize, ToPixel(kRed));
  // The green lies in the last 100 of 2000 rows, the bottom two of the screen's 40, so a picture
  // left half done would not show it.
  picture.Paste(Image({kSize.x, 100}, ToPixel(kGreen)), {0, kSize.y - 100});
  AddResources({{"Big.png", picture.ToPng()}, {"Dropped.png", picture.ToPng()}});
  Window window({.size = {40, 40}, .offscreen = true});
  Texture::Prepare(Texture::Load("Dropped"));  // nobody holds it: nothing is taken in
  const TexturePtr texture = Texture::Load("Big", nullptr, {.smooth = false});
  texture->GetImage();  // decoded, so that the next frame takes the first rows in
  Texture::Prepare(texture);
  window.DrawFrame();
  EXPECT_TRUE(texture->Gpu());
  ScreenOverlay().Connect(AddCamera(), [&](DrawList& list) {
    list.AddRect({.texture = texture}, {{0, 0}, {40, 40}}, kWhite);
  });
  window.DrawFrame();
  const Image screen = window.GetGraphics().ReadScreen();
  EXPECT_EQ(screen.At(20, 0), ToPixel(kRed));
  EXPECT_EQ(screen.At(20, 39), ToPixel(kGreen));
}

// Stripes a pixel wide, so that the picture itself and its first halving differ everywhere.
constexpr int kSide = 64;
// The half-clear green in the first eight rows tells two ways of halving apart: multiplied by
// alpha first, a pair gives {0.5, 0.25, 0, 0.75}; averaged as it is, its green would come out too
// strong.
Image Stripes() {
  Image stripes({kSide, kSide}, ToPixel(kRed));
  for (int y = 0; y < kSide; ++y) {
    for (int x = 1; x < kSide; x += 2) stripes.At(x, y) = ToPixel({0, 1, 0, y < 8 ? 0.5f : 1});
  }
  return stripes;
}

// How many pixels of the left half of the screen differ by more than `off` from those of the right.
int HalvesDiffer(const Image& screen, int off = 0) {
  int differing = 0;
  for (int y = 0; y < screen.Size().y; ++y) {
    for (int x = 0; x < screen.Size().x / 2; ++x) {
      // Signed numbers, as the difference may fall below zero before its size is taken. A pixel
      // counts once however many of its channels are off.
      const glm::ivec4 d =
          glm::ivec4(screen.At(x, y)) - glm::ivec4(screen.At(x + screen.Size().x / 2, y));
      differing += glm::any(glm::greaterThan(glm::abs(d), glm::ivec4(off)));
    }
  }
  return differing;
}

// The stripes from two files of their own, the second held from its first halving only, drawn at
// `scale` of their size: the whole one on the left half of the screen, the halved one on the right.
// In blocks or not, as `compressible` says.
struct WholeAndHalved {
  WholeAndHalved(const std::string& wholeName, const std::string& halvedName,
                 bool compressible = false) {
    AddResources({{wholeName + ".png", stripes.ToPng()}, {halvedName + ".png", stripes.ToPng()}});
    const Sampling sampling{.mipmaps = true, .compressible = compressible};
    whole = Texture::Load(wholeName, nullptr, sampling);
    halved = Texture::Load(halvedName, nullptr, sampling);
    // Asked for before anything has been drawn, so the finest level stays out from the start.
    halved->NeedLevel(1);
    if (compressible) off = 1;
    // The callback keeps this object's address and reads `scale` at each drawing, so a test may
    // change it between frames but must keep the object in place while frames are drawn.
    ScreenOverlay().Connect(AddCamera(), [this](DrawList& list) {
      const Vec2 size = Vec2(kSide) * scale;
      // Both start at the same spot of their half, 64 apart, so HalvesDiffer pairs them on a
      // screen 128 wide: at 0.5 they span 0 to 32 and 64 to 96.
      list.AddRect({.texture = whole}, {{0, 0}, size}, kWhite);
      list.AddRect({.texture = halved}, {{kSide, 0}, Vec2(kSide, 0) + size}, kWhite);
    });
  }

  const Image stripes = Stripes();
  TexturePtr whole, halved;
  float scale = 0.5f;
  // The driver may sample the whole one's finest level between stripes where it is drawn at half
  // its size, and blocks keep the mean of two stripes only within rounding.
  int off = 0;
};

// Two colours to a block, which blocks keep exactly.
class MipmapTest : public testing::TestWithParam<bool> {};
INSTANTIATE_TEST_SUITE_P(InBlocksOrNot, MipmapTest, testing::Bool());

TEST_P(MipmapTest, APictureKeepsNoLevelFinerThanDrawingNeedsUntilOneIsNeeded) {
  Window window({.size = {2 * kSide, kSide}, .offscreen = true});
  WholeAndHalved pictures("Whole", "Halved", GetParam());
  const TexturePtr& halved = pictures.halved;
  EXPECT_EQ(halved->GoesAsBlocks(), GetParam()) << "the driver keeps blocks";
  Image screen;
  const auto draw = [&] {
    window.DrawFrame();
    screen = window.GetGraphics().ReadScreen();
  };
  const auto halvesDiffer = [&] { return HalvesDiffer(screen, pictures.off); };

  draw();
  EXPECT_EQ(halvesDiffer(), 0) << "drawn at half its size, either way it shows its first halving";

  pictures.scale = 1;
  draw();
  EXPECT_EQ(screen.At(20, 20), pictures.stripes.At(20, 20)) << "the stripes";
  EXPECT_EQ(screen.At(21, 20), pictures.stripes.At(21, 20));
  EXPECT_EQ(screen.At(kSide + 20, 20), screen.At(kSide + 21, 20)) << "only the halving is held";

  // NeedLevel answers whether the call changes the level to be held: 0 brings the finest one back,
  // and 1 straight afterwards does not take it away.
  EXPECT_TRUE(halved->NeedLevel(0));
  EXPECT_FALSE(halved->NeedLevel(1));
  Texture::Prepare(halved);
  // How many frames this takes is not fixed, so the loop looks again after each. It gives up after
  // 200, and a picture that never comes fails the check below instead of hanging.
  for (int frame = 0; frame < 200 && halvesDiffer() > 0; ++frame) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    draw();
  }
  EXPECT_EQ(halvesDiffer(), 0) << "read again, and taken in whole";

  // Once nothing has drawn it whole for a while, its finest level is let go again.
  test::StepSeconds(16);
  // By these checks 16 seconds without a whole drawing are too few to let the level go, and 32 are
  // enough.
  EXPECT_FALSE(halved->NeedLevel(1)) << "it was drawn whole a moment ago";
  test::StepSeconds(16);
  EXPECT_TRUE(halved->NeedLevel(1));
  EXPECT_EQ(halved->LevelsLeftOut(), 1);
  Texture::Prepare(halved);
  // The opposite wait: the left half still shows stripes, so the halves differ as soon as the
  // right one has lost them.
  for (int frame = 0; frame < 200 && halvesDiffer() == 0; ++frame) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    draw();
  }
  EXPECT_EQ(screen.At(kSide + 20, 20), screen.At(kSide + 21, 20)) << "only the halving is held";
  EXPECT_FALSE(halved->NeedLevel(1));
}

// Once the driver holds it, a picture lets its pixels go; read again, they come at the level that
// is drawn, premultiplied and halved as the driver would, and a new context takes them in as such.
TEST_P(MipmapTest, APictureReadAgainAtTheLevelThatItIsDrawnAtDrawsAsTheWholePictureDoes) {
  const WholeAndHalved pictures("Stripes", "StripesAtLevel", GetParam());
  const TexturePtr& halved = pictures.halved;
  for (int turn = 0; turn < 2; ++turn) {
    Window window({.size = {2 * kSide, kSide}, .offscreen = true});
    window.DrawFrame();
    EXPECT_EQ(HalvesDiffer(window.GetGraphics().ReadScreen(), pictures.off), 0) << turn;
    // The first turn draws what was read from the file; the second draws, in a new context, the 32
    // by 32 pixels that this call leaves.
    halved->DecodeAgain();
    EXPECT_EQ(halved->PixelsAt(1).Size(), IVec2(kSide / 2));
    EXPECT_EQ(halved->HeldLevel(), 1);
  }
  EXPECT_EQ(halved->GetImage().At(1, 0), pictures.stripes.At(1, 0)) << "read again whole, as it is";
  EXPECT_EQ(halved->HeldLevel(), 0);
}

// An odd side rounds down at each halving, as the driver's own levels do, so such a picture too is
// held only as fine as it is drawn: the stripes still pair up across its odd columns and rows, and
// show their mean everywhere.
TEST_P(MipmapTest, AnOddSidedPictureDrawnSmallLeavesOutItsFinestLevelToo) {
  Window window({.size = {40, 40}, .offscreen = true});
  // 41 by 21 halves to 20 by 10, just the size of the rectangle below, so each pixel gets one
  // texel of that level.
  Image stripes({2 * 20 + 1, 2 * 10 + 1}, ToPixel(kRed));
  for (int y = 0; y < stripes.Size().y; ++y) {
    for (int x = 1; x < stripes.Size().x; x += 2) stripes.At(x, y) = ToPixel(kGreen);
  }
  AddResources({{"OddStripes.png", stripes.ToPng()}});
  const TexturePtr odd =
      Texture::Load("OddStripes", nullptr, {.mipmaps = true, .compressible = GetParam()});
  EXPECT_TRUE(odd->NeedLevel(1));
  EXPECT_EQ(odd->LevelsLeftOut(), 1);
  const Texture thin(Image({9, 3}), {.mipmaps = true});
  // 9 by 3 halves to 4 by 1, and another halving would leave no height, so asking for 5 stops at
  // 1.
  thin.NeedLevel(5);
  EXPECT_EQ(thin.LevelsLeftOut(), 1) << "a level keeps a texel across";
  ScreenOverlay().Connect(AddCamera(), [&](DrawList& list) {
    list.AddRect({.texture = odd}, {{0, 15}, {20, 25}}, kWhite);
  });
  Texture::Prepare(odd);
  for (int frame = 0; frame < 200 && !odd->Gpu(); ++frame) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    window.DrawFrame();
  }
  // One more frame, so that the one read was begun with the texture already up.
  window.DrawFrame();
  const Image screen = window.GetGraphics().ReadScreen();
  for (const IVec2& pixel : {IVec2(1, 16), IVec2(10, 20), IVec2(18, 23)}) {
    EXPECT_TRUE(Near(Vec3(ToColour(screen.At(pixel.x, pixel.y))), {0.5f, 0.5f, 0}, 0.02f))
        << pixel.x << "," << pixel.y;
  }
}

// As the glyphs' page is: it keeps no picture of its own, and its parts go up into every context.
TEST(WindowTest, ATextureMadeOfPartsShowsThemAllInEveryWindowAndKeepsNoWholePicture) {
  const TexturePtr page = Texture::OfParts({4, 4}, {.smooth = false});
  // Only the texel at {0, 0} falls on the page and the other three are cut off. The later part,
  // from x 2 to 4, loses its last texel in the same way.
  page->Paste(Image({2, 2}, ToPixel(kRed)), {-1, -1});
  ScreenOverlay().Connect(AddCamera(), [&](DrawList& list) {
    list.AddRect({.texture = page}, {{0, 0}, {40, 40}}, kWhite);
  });
  for (int turn = 0; turn < 2; ++turn) {
    Window window({.size = {40, 40}, .offscreen = true});
    window.DrawFrame();
    // Pasted after a frame has drawn the page, so the first window takes it in as a change and the
    // second has both parts from its first frame.
    if (turn == 0) page->Paste(Image({3, 1}, ToPixel({0, 1, 0, 0.5f})), {2, 3});
    window.DrawFrame();
    const Image screen = window.GetGraphics().ReadScreen();
    EXPECT_EQ(screen.At(5, 5), ToPixel(kRed)) << turn;
    // GL leaves the contents of a new texture undefined, so texels without a part have to be
    // cleared on purpose.
    EXPECT_EQ(screen.At(5, 15), ToPixel(kBlack)) << "clear where nothing was pasted";
    EXPECT_TRUE(Near(Vec3(ToColour(screen.At(35, 35))), {0, 0.5f, 0}, 0.01f)) << turn;
  }
  EXPECT_TRUE(page->GetImage().Pixels().empty());
}

// The glyphs' page keeps only alpha: whatever colour is pasted, it draws as white of that alpha,
// tinted by the brush, and odd widths go up row by row unskewed.
TEST(WindowTest, APageOfWhiteInkKeepsTheAlphaOfItsPartsAndDrawsThemWhite) {
  // At one byte a texel a row is 5 bytes, not a multiple of the 4 that GL aligns rows to unless
  // told otherwise.
  const TexturePtr page = Texture::OfParts({5, 3}, {.smooth = false, .whiteInk = true});
  page->Paste(Image({3, 3}, ToPixel({1, 0, 0, 1})), {0, 0});
  // Column 3 stays clear between the opaque three and this half-clear one. Each column is drawn 10
  // wide, so x 15, 35 and 45 read one of each kind.
  page->Paste(Image({1, 3}, ToPixel({0, 0, 1, 0.5f})), {4, 0});
  ScreenOverlay().Connect(AddCamera(), [&](DrawList& list) {
    list.AddRect({.texture = page}, {{0, 0}, {50, 30}}, kWhite);
    list.AddRect({.texture = page}, {{0, 30}, {50, 60}}, kGreen);
  });
  Window window({.size = {50, 60}, .offscreen = true});
  window.DrawFrame();
  const Image screen = window.GetGraphics().ReadScreen();
  for (const int y : {35, 45, 55}) {  // the screen's rows run down, the list's up
    EXPECT_EQ(screen.At(15, y), ToPixel(kWhite)) << y;
    EXPECT_EQ(screen.At(35, y), ToPixel(kBlack)) << "clear where nothing was pasted";
    EXPECT_TRUE(Near(Vec3(ToColour(screen.At(45, y))), Vec3(0.5f), 0.01f)) << y;
  }
  EXPECT_EQ(screen.At(15, 15), ToPixel(kGreen)) << "tinted";
  EXPECT_TRUE(Near(Vec3(ToColour(screen.At(45, 15))), {0, 0.5f, 0}, 0.01f));
}

TEST(TextureTest, TheLevelDrawnIsTheNearestToHowManyTexelsFallOnAPixel) {
  // The level is the base 2 logarithm rounded to the nearest whole number and never below 0. It
  // turns at about 1.414 and again at 2.83, while 0.25 would give -2 and stays at 0.
  const std::pair<float, int> kCases[] = {{0.25f, 0}, {1, 0},    {1.4f, 0}, {1.42f, 1},
                                          {2, 1},     {2.8f, 1}, {2.9f, 2}, {8, 3}};
  for (const auto& [texelsPerPixel, level] : kCases) {
    EXPECT_EQ(Texture::LevelFor(texelsPerPixel), level) << texelsPerPixel;
  }
}

TEST(TextureTest, AFileThatIsNoSoundPictureNamesItselfWhenLoadedOrWhenItsPixelsAreWanted) {
  std::string damaged = Image({64, 64}, ToPixel(kRed)).ToPng();
  // Only bytes after the chunk's name are spoilt, so the header still gives the size and loading
  // succeeds; the failure comes when the pixels are decoded.
  const size_t data = damaged.find("IDAT") + 4;
  for (size_t at = data; at < data + 40; ++at) damaged[at] = 'x';
  AddResources({{"Damaged.png", damaged}, {"Cut.png", damaged.substr(0, 60)}});
  EXPECT_THAT(ErrorOf([] { Texture::Load("Cut"); }),
              testing::AllOf(testing::HasSubstr("Cut.png"), testing::HasSubstr("damaged")));
  const TexturePtr texture = Texture::Load("Damaged");
  EXPECT_EQ(texture->Size(), IVec2(64, 64));
  // Asked twice, as a failed decoding must not leave behind something that passes for a picture
  // the next time.
  for (int turn = 0; turn < 2; ++turn) {
    EXPECT_THAT(ErrorOf([&] { texture->GetImage(); }),
                testing::AllOf(testing::HasSubstr("Damaged.png"), testing::HasSubstr("damaged")));
  }
}

}  // namespace
}  // namespace dw::test
