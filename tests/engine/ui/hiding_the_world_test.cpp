// These draw with a real GL context.
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/shell/window.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_fixture.h"

namespace dw::test {
namespace {

constexpr Colour kRed{1, 0, 0, 1};

// Two cameras tell the cases apart: the world camera clears the window to red, and the inset draws
// into a texture of its own. Their overlay handlers add nothing to the draw list and just count,
// so a camera that was skipped shows as a count that did not move.
class HidingTheWorld : public UiTest {
 protected:
  HidingTheWorld() {
    world_.clear = ClearMode::Colour;
    world_.background = kRed;
    world_.overlay.Connect(world_, [this](DrawList&) { ++worldDraws_; });
    inset_.target = std::make_shared<RenderTexture>(IVec2(8, 8));
    inset_.overlay.Connect(inset_, [this](DrawList&) { ++insetDraws_; });
  }

  // Whether the world was drawn in the frame.
  bool Draw() {
    const int before = worldDraws_;
    window_.DrawFrame();
    return worldDraws_ > before;
  }
  Vec3 Middle() {
    const Image picture = window_.GetGraphics().ReadScreen();
    return ToColour(picture.At(picture.Size().x / 2, picture.Size().y / 2));
  }

  // Members are initialised in this order, so the window is there before the cameras and before
  // the constructor's body makes the render texture.
  Window window_{{.size = {160, 96}, .offscreen = true}};
  Camera& world_ = Node::Create("World").Add<Camera>();
  Camera& inset_ = Node::Create("Inset").Add<Camera>();
  int worldDraws_ = 0;
  int insetDraws_ = 0;
};

TEST_F(HidingTheWorld, OnlyAWholeOpaqueBackdropThatSaysSoLeavesTheWorldUndrawn) {
  constexpr const char* kWall = R"("sprite": "white", "fullScreen": true, "hidesWorld": true)";
  // The view is 800 by 480 units. A wall of 810 by 490 therefore covers it, but moved down by 20
  // its top edge is at 225, short of 240. A clip 790 wide likewise leaves 5 units bare at each
  // side.
  const struct {
    const char* page;
    const char* wall;
    bool hides;
  } cases[] = {
      {"", kWall, true},
      {"", R"("sprite": "white", "size": [810, 490], "hidesWorld": true)", true},
      {R"("alpha": 0.98)", kWall, false},
      {"", R"("style": "dim")", false},
      {"", R"("sprite": "white", "fullScreen": true)", false},
      {"", R"("sprite": "white", "fullScreen": true, "hidesWorld": true, "alpha": 0.5)", false},
      {"", R"("sprite": "white", "fullScreen": true, "hidesWorld": true, "colour": "#FFFFFFF0")",
       false},
      {"", R"("sprite": "white", "fullScreen": true, "hidesWorld": true, "fillAmount": 0.99)",
       false},
      {R"("clipSize": [790, 480])", kWall, false},
      {R"("clipSize": [900, 600])", kWall, true},
      {"", R"("sprite": "white", "size": [810, 490], "hidesWorld": true, "offset": [0, -20])",
       false},
  };
  for (const auto& [page, wall, hides] : cases) {
    Build(fmt::format(R"({{"name": "Page", "components": {{"Panel": {{{}}}}}, "children": [
      {{"name": "Wall", "components": {{"Sprite": {{{}}}}}}}]}})",
                      page, wall));
    const int insetBefore = insetDraws_;
    EXPECT_EQ(Draw(), !hides) << page << wall;
    EXPECT_EQ(insetDraws_, insetBefore + 1) << "a camera with a picture of its own draws on";
    // The wall reaches the middle in each case, even where the world is drawn beneath it, so plain
    // red here would mean that the wall itself was lost.
    EXPECT_NE(Middle(), Vec3(kRed)) << page << wall;
    Destroy(root_);
  }
}

TEST_F(HidingTheWorld, TheFrameInWhichTheBackdropGoesShowsTheWorldAgain) {
  Build(R"({"name": "Page", "components": {"Panel": {}}, "children": [
    {"name": "Wall", "components": {"Sprite": {
      "sprite": "white", "fullScreen": true, "hidesWorld": true}}}]})");
  EXPECT_FALSE(Draw());
  EXPECT_EQ(Middle(), Vec3(kWhite));
  // The page is switched with no frame between, so a decision kept from the last frame would leave
  // the world missing for one picture.
  Named("Page").SetActive(false);
  EXPECT_TRUE(Draw());
  EXPECT_EQ(Middle(), Vec3(kRed));
  Named("Page").SetActive(true);
  EXPECT_FALSE(Draw());
  Get<Sprite>("Wall").SetAlpha(0.5f);
  EXPECT_TRUE(Draw());
  // White at half alpha over red keeps red at 1 and gives 0.5 for green and blue; the tolerance
  // takes up the rounding of the screen's colours.
  EXPECT_TRUE(Near(Middle(), {1, 0.5f, 0.5f}, 0.01f));
}

}  // namespace
}  // namespace dw::test
