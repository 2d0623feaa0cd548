// These draw with a real GL context, and look at the pixels.
#include <functional>

#include "engine/base/clock.h"
#include "engine/render/accumulation_blur.h"
#include "engine/render/particles.h"
#include "engine/shell/window.h"
#include "support/support.h"

namespace dw::test {
namespace {

constexpr Colour kRed{1, 0, 0, 1};
constexpr Colour kGreen{0, 1, 0, 1};
constexpr Colour kBlue{0, 0, 1, 1};

MeshRenderer& AddCube(Vec3 position, Colour colour) {
  Node& node = Node::Create("Cube");
  node.SetLocalPosition(position);
  auto& renderer = node.Add<MeshRenderer>();
  renderer.mesh = Mesh::Cube();
  // Each cube has a material of its own, so recolouring one leaves the others as they are.
  renderer.OwnMaterial().SetShader("Unlit");
  renderer.OwnMaterial().SetColour("_Color", colour);
  return renderer;
}

// A world of a cube and a sign over it, seen square on.
class StillWorld : public testing::TestWithParam<int> {
 protected:
  StillWorld() {
    camera_.clear = ClearMode::Colour;
    camera_.background = kBlue;
    camera_.orthographic = true;
    camera_.GetNode().SetLocalPosition({0, 0, -10});
    // The sign's colour is read when the overlay is drawn, so a later change to it shows. The sign
    // lies clear of the pixel that Middle reads.
    camera_.overlay.Connect(camera_, [this](DrawList& list) {
      list.AddRect({}, {{10, 10}, {20, 20}}, sign_);
    });
    cube_.OwnMaterial().SetTexture(kMainTexture, texture_);
  }
  // The time scale outlives a test, and a test that ended frozen would leave the next one frozen
  // too.
  ~StillWorld() override { Time::SetScale(1); }

  // Whether the world was drawn in the frame, rather than shown as it was: that takes at most
  // the two triangles of a quad over the screen, and the cubes are twelve each.
  bool Draw() {
    // The order matters: the frame is stepped, then drawn, and only then are its pixels and
    // triangle count read.
    StepFrames();
    window_.DrawFrame();
    picture_ = window_.GetGraphics().ReadScreen();
    return window_.GetGraphics().Stats().triangles >= 12;
  }
  Vec3 Middle() const { return ToColour(picture_.At(50, 50)); }
  std::vector<Pixel> Pixels() const { return {picture_.Pixels().begin(), picture_.Pixels().end()}; }

  // Declared first, so that the window and its GL context exist before the texture and the nodes
  // are made, and go after the other members.
  Window window_{{.size = {100, 100}, .samples = GetParam(), .offscreen = true}};
  Camera& camera_ = Node::Create("Camera").Add<Camera>();
  TexturePtr texture_ = std::make_shared<Texture>(Image({2, 2}, ToPixel(kWhite)), Sampling{false});
  MeshRenderer& cube_ = AddCube({0, 0, 0}, kRed);
  Colour sign_ = kGreen;
  Image picture_;
};

// The tests run without and with multisampling, as the sample count is handed to the window.
INSTANTIATE_TEST_SUITE_P(Samples, StillWorld, testing::Values(1, 4));

TEST_P(StillWorld, WhilePlayIsFrozenTheWorldIsDrawnOnceAndShownAsItWasUntilPlayResumes) {
  EXPECT_TRUE(Draw());
  const std::vector<Pixel> live = Pixels();
  EXPECT_TRUE(Draw()) << "time runs";

  Time::SetScale(0);
  EXPECT_TRUE(Draw()) << "the first frozen frame draws the world";
  EXPECT_EQ(Pixels(), live);
  for (int frame = 0; frame < 3; ++frame) {
    EXPECT_FALSE(Draw());
    EXPECT_EQ(Pixels(), live) << "frame " << frame;
  }

  Time::SetScale(1);
  EXPECT_TRUE(Draw()) << "the frame in which play resumes";
  EXPECT_EQ(Pixels(), live);
  // A second freeze must draw the world afresh once, not bring back the picture kept from the
  // first.
  Time::SetScale(0);
  EXPECT_TRUE(Draw());
  EXPECT_FALSE(Draw());
}

TEST_P(StillWorld, AnythingThatDrawingTheWorldReadsDrawsItLiveInTheFrameItChanges) {
  // Set by one case and stepped by the next. The cases run in order on one world and their changes
  // add up, so they cannot be reordered freely.
  ParticleSystem* puff = nullptr;
  const struct {
    const char* change;
    std::function<void()> make;
    bool drawsLive;
  } cases[] = {
      {"the camera moves",
       [&] {
         camera_.GetNode().SetLocalPosition({0.5f, 0, -10});
       },
       true},
      {"the camera zooms", [&] { camera_.orthographicSize = 3; }, true},
      {"the camera's background", [&] { camera_.background = kWhite; }, true},
      {"the cube moves",
       [&] {
         cube_.GetNode().SetLocalPosition({0.25f, 0, 0});
       },
       true},
      {"the cube's colour",
       [&] {
         cube_.OwnMaterial().SetColour("_Color", {1, 0.5f, 0, 1});
       },
       true},
      {"the same colour again",
       [&] {
         // Setting a value equal to the present one must not count as a change, although the
         // setter is called.
         cube_.OwnMaterial().SetColour("_Color", {1, 0.5f, 0, 1});
       },
       false},
      {"its node put where it is",
       [&] {
         cube_.GetNode().SetLocalPosition({0.25f, 0, 0});
       },
       false},
      {"its texture's pixels",
       [&] {
         // Only the texture's pixels change here; the material still points to the same texture.
         texture_->Paste(Image({1, 1}, ToPixel(kGreen)), {0, 0});
       },
       true},
      {"another cube",
       [&] {
         // This cube also keeps twelve triangles in view once the first is hidden in the next
         // case; without it Draw could not tell that live frame from a kept one.
         AddCube({2, 2, 0}, kGreen);
       },
       true},
      {"the cube goes", [&] { cube_.GetNode().SetActive(false); }, true},
      {"the sign over the world", [&] { sign_ = kRed; }, true},
      {"particles stepped on real time",
       [&] {
         puff = &Node::Create("Puff").Add<ParticleSystem>();
         puff->rate = 10;
         puff->loops = true;
         puff->speed = Vec2(1);
         // Steps the particles directly, though the time scale is 0. Half a second at a rate of 10
         // is time for five.
         puff->Simulate(0.5f);
       },
       true},
      {"and stepped again", [&] { puff->Simulate(0.1f); }, true},
      {"and left alone", [] {}, false},
  };
  Time::SetScale(0);
  // The first frozen frame draws the world and the second shows it again, so the cases start from
  // a world at rest.
  EXPECT_TRUE(Draw());
  EXPECT_FALSE(Draw());
  for (const auto& [change, make, drawsLive] : cases) {
    const std::vector<Pixel> before = Pixels();
    make();
    EXPECT_EQ(Draw(), drawsLive) << change;
    if (!drawsLive) {
      EXPECT_EQ(Pixels(), before) << change;
    }
    // A change is worth one live frame. With nothing new in the next, the kept picture must serve
    // again.
    EXPECT_FALSE(Draw()) << "still again after " << change;
  }
  EXPECT_EQ(Middle(), Vec3(kWhite)) << "the cube went, and the background is white";
}

TEST_P(StillWorld, ACameraThatBlursItsFramesTogetherKeepsTheWorldLive) {
  camera_.GetNode().Add<AccumulationBlur>();
  Time::SetScale(0);
  // Without the blur, the second and third of these frozen frames would show the kept picture and
  // draw too few triangles.
  for (int frame = 0; frame < 3; ++frame) EXPECT_TRUE(Draw()) << "frame " << frame;
}

}  // namespace
}  // namespace dw::test
