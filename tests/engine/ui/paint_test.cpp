/*
 * Checks what the interface paints by measuring the draw list rather than reading pixels back.
 * Pages are built from JSON and painted into a fresh list, which is then asked for its covered
 * area, its batches, or the texture that a batch uses. Painting also has lasting effects, since it
 * loads sprite pages, tells them which mipmap level is sampled and adds glyphs to their page.
 * Tests that depend on those destroy their nodes and step a frame before they look again.
 */
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/debug_gui.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/text/glyph_cache.h"
#include "engine/ui/ui_fixture.h"

namespace dw::test {
namespace {

class Painting : public UiTest {
 protected:
  // Camera overlays go into the same list as the screen's own interface, so that a panel shown
  // through a camera is measured along with the rest.
  static DrawList Painted() {
    DrawList list;
    for (Camera* camera : Camera::All()) camera->overlay.Emit(list);
    Ui::Paint(list);
    return list;
  }

  // The painted area in square units, each part counted by its alpha.
  static float Ink() {
    const DrawList list = Painted();
    float ink = 0;
    // Three indices make a triangle. The determinant of two of its sides is twice its area, and
    // its sign depends on the winding, which a flipped sprite reverses; hence the abs and the
    // half. Areas that overlap are counted once for each triangle.
    for (size_t i = 0; i < list.Indices().size(); i += 3) {
      const auto corner = [&](int k) { return list.Vertices()[list.Indices()[i + k]]; };
      const glm::mat2 sides(corner(1).position - corner(0).position,
                            corner(2).position - corner(0).position);
      // The corners' alphas are bytes, so 765, three times 255, turns their sum into an average
      // from 0 to 1.
      const float alpha = (corner(0).colour.a + corner(1).colour.a + corner(2).colour.a) / 765.f;
      ink += std::abs(glm::determinant(sides)) / 2 * alpha;
    }
    return ink / (Ui::PixelsPerUnit() * Ui::PixelsPerUnit());
  }
};

TEST_F(Painting, SlicesFillsClipsAndAlphaCoverWhatTheyShould) {
  // Each sprite is 100 by 100, or 10000 when it is full and opaque. Alphas multiply: 0.5 times 0.4
  // leaves 2000. In the last case the clip is 40 wide with 10 of softness at each side: the 20
  // between give 2000, and the two fading strips average half, giving 1000 more.
  const struct {
    const char* panel;
    const char* sprite;
    float ink;
  } cases[] = {{"", R"("sprite": "panel-leather")", 10000},
               {"", R"("sprite": "panel-wood", "borderScale": 3, "flipX": true)", 10000},
               {"", R"("sprite": "panel-leather", "hollow": true)", 10000 - 72 * 72},
               {"", R"("sprite": "icon-rifle", "fit": true)", 5000},
               {"", R"("sprite": "bar-fill", "fillAmount": 0.3)", 3000},
               {"", R"("sprite": "white", "fill": "Clockwise", "fillAmount": 0.125)", 1250},
               {"", R"("sprite": "white", "fill": "Anticlockwise", "fillAmount": 0.875)", 8750},
               {R"("alpha": 0.5)", R"("sprite": "white", "alpha": 0.4)", 2000},
               {R"("clipSize": [40, 500])", R"("sprite": "card")", 4000},
               {R"("clipSize": [40, 500], "clipSoftness": [10, 0])", R"("sprite": "white")", 3000}};
  for (const auto& [panel, sprite, ink] : cases) {
    Build(fmt::format(R"({{"components": {{"Panel": {{{}}}}}, "children": [
      {{"components": {{"Sprite": {{"size": 100, {}}}}}}}]}})",
                      panel, sprite));
    EXPECT_NEAR(Ink(), ink, 1) << panel << sprite;
    // The painted area is that of all that stands, so each case must be gone before the next is
    // built.
    Destroy(root_);
  }
}

TEST_F(Painting, NeighboursShareBatchesButOverlapsKeepTheirOrder) {
  Build(R"({"name": "A", "include": "Widgets/Button", "with": {"text": "Yes"}},
           {"name": "B", "include": "Widgets/Button", "with": {"text": "No"}, "position": [200, 0]})");
  // Side by side, the two backgrounds share one batch and the two texts another. Once they
  // overlap, B's background has to come after A's text, so each button needs two batches of its
  // own.
  EXPECT_EQ(Painted().Batches().size(), 2u);
  Named("B").SetLocalPosition({20, 0, 0});
  EXPECT_EQ(Painted().Batches().size(), 4u);
}

TEST_F(Painting, AButtonsLooksLeaveItsSpriteAndNodeAlone) {
  Build(R"({"name": "B", "components": {"Sprite": {"sprite": "white", "size": 100},
            "Button": {"pressed": {"sprite": "disc", "scale": 0.5}}}})");
  const auto shows = [](const char* name) {
    // Tells which sprite is shown by where its first vertex lies on the page.
    return Painted().Vertices()[0].uv.x == SpriteInfo::Named(name).topLeft.x;
  };
  Down({0, 0});
  // Changing the normal sprite during a press must not show until the finger lifts, when glow
  // replaces disc.
  Get<Button>("B").SetNormalSprite("glow");
  StepSeconds(1);
  EXPECT_TRUE(shows("disc"));
  // The pressed look draws the 100 square at half scale, 50 by 50, while the node's own scale
  // stays at 1.
  EXPECT_NEAR(Ink(), 2500, 1);
  EXPECT_EQ(Named("B").LocalScale(), Vec3(1));
  Up();
  EXPECT_TRUE(shows("glow"));
}

// The loading screen's picture is the only sprite on its page, which nothing else holds.
TEST_F(Painting, ASpritesPageLivesWhileASpriteDrawnFromItDoesOrUntilAPictureThatMayDropItHides) {
  Build(R"({"name": "Seldom", "components": {"Sprite": {"sprite": "loading-sunset", "size": 100,
                                                       "dropsPageWhenHidden": true}}},
           {"name": "Kept", "components": {"Sprite": {"sprite": "loading-sunset", "size": 50}}})");
  const SpriteInfo& picture = SpriteInfo::Named("loading-sunset");
  const auto pageOfFirstBatch = [] { return Painted().Batches().at(0).brush.texture; };
  // Weak, so that the test does not itself keep the page alive.
  const std::weak_ptr<Texture> page = pageOfFirstBatch();
  ASSERT_FALSE(page.expired());

  // Seldom gives the page up on hiding, but Kept, though hidden too, still holds it. The page goes
  // when Kept is destroyed and a frame has passed.
  Named("Seldom").SetActive(false);
  Named("Kept").SetActive(false);
  StepFrames();
  EXPECT_EQ(picture.loadedPage.lock(), page.lock()) << "a hidden window keeps its pages";
  Destroy(Named("Kept"));
  StepFrames();
  EXPECT_TRUE(page.expired());

  Named("Seldom").SetActive(true);
  const TexturePtr again = pageOfFirstBatch();
  EXPECT_EQ(again, picture.Page());
  EXPECT_EQ(again->GetImage().Size(), again->Size()) << "it is read again whole";
}

// Two pixels to the unit here, and the knob's page has three texels to the unit. Its page is let
// go between cases, so that each starts afresh.
TEST_F(Painting, ASpriteTellsItsPageTheFinestMipmapLevelThatDrawingItSamples) {
  // A size of 64 scaled by 1.5 is drawn as large as one of 96, so both need level 0, whatever the
  // rotation. Stretching just the height to 128 asks for nothing finer, as the side that is shrunk
  // most decides the level.
  const struct {
    const char* node;
    int level;
  } cases[] = {
      {R"("components": {"Sprite": {"sprite": "joystick-knob", "size": 64}})", 1},
      {R"("components": {"Sprite": {"sprite": "joystick-knob", "size": [64, 128]}})", 1},
      {R"("components": {"Sprite": {"sprite": "joystick-knob", "size": 96}})", 0},
      {R"("scale": [1.5, 1.5, 1], "rotation": [0, 0, 40],
          "components": {"Sprite": {"sprite": "joystick-knob", "size": 64}})",
       0},
      // A frame's plain middle, stretched past its texels, leaves the level to its borders, which
      // are drawn at 0.46 of their size; a button's grained one does not.
      {R"("components": {"Sprite": {"sprite": "bar-frame", "size": [400, 24], "borderScale": 0.46}})",
       2},
      {R"("components": {"Sprite": {"sprite": "button-primary", "size": [400, 60],
                                    "borderScale": 0.46}})",
       0},
  };
  for (const auto& [node, level] : cases) {
    Build(fmt::format(R"({{"name": "Knob", {}}})", node));
    const TexturePtr page = Painted().Batches().at(0).brush.texture;
    EXPECT_EQ(page->FinestLevel(), level) << node;
    // Destroying the sprite and stepping a frame lets go of the page, and with it the level noted
    // by this case.
    Destroy(Named("Knob"));
    StepFrames();
  }
}

// Each glyph drawn joins the glyphs' page as a part of its own, so a label whose glyphs were ready
// adds none when it is first painted. The sizes are unusual ones, which nothing has drawn before.
TEST_F(Painting, TheLabelsOfAHiddenWindowThatWerePreparedOpenWithTheirGlyphsDrawn) {
  // Each label has its own trap: Plain is hidden by its window, Inked by a switch of its own as
  // well, and Doubled is drawn at twice its font size, so its glyphs must be prepared at the size
  // on screen.
  Build(R"({"name": "Window", "active": false, "children": [
             {"name": "Plain", "components": {"Label": {"text": "Quick fox", "fontSize": 17}}},
             {"name": "Inked", "active": false, "components": {
               "Label": {"text": "JUMPS", "font": "Title", "fontSize": 23, "outline": 0.1}}},
             {"name": "Doubled", "scale": [2, 2, 1], "components": {
               "Label": {"text": "over 1500 dogs", "fontSize": 9}}}]})");
  Font& font = Font::Named("Text");
  // Asking for one glyph is a way to get hold of the page. Its size of 99 is used by none of the
  // labels, so it readies nothing for them.
  const TexturePtr page = CachedGlyph(font, font.GlyphOf(U'x').index, {.size = 99}).page;
  const auto glyphsDrawn = [&] { return page->Parts().size(); };
  const size_t before = glyphsDrawn();
  PrepareInk(Named("Window"));
  // The labels have 8, 5 and 10 different letters, 23 in all. Leaving out even the shortest would
  // give 18, so passing 20 takes all three.
  EXPECT_GT(glyphsDrawn(), before + 20);

  const size_t prepared = glyphsDrawn();
  Named("Window").SetActive(true);
  Named("Inked").SetActive(true);
  EXPECT_GT(Painted().Batches().size(), 0u);
  EXPECT_EQ(glyphsDrawn(), prepared);
}

TEST_F(Painting, APanelInTheWorldShrinksWithDistanceAndIsUnseenFromBehind) {
  Build(R"({"name": "Eye", "components": {"Camera": {"fieldOfView": 90}}},
           {"name": "Bar", "position": [0, 0, 24],
            "components": {"Panel": {"worldCamera": "Eye"},
                           "Sprite": {"sprite": "white", "size": 1}}})");
  // At 90 degrees the view is 48 high at a distance of 24, and the screen is 480 units high. A
  // side of 1 is thus drawn 10 long, which makes 100 square units.
  EXPECT_NEAR(Ink(), 100, 0.1f);
  Named("Bar").SetLocalPosition({0, 0, -24});
  EXPECT_EQ(Ink(), 0);
  Destroy(Named("Eye"));
  EXPECT_EQ(Ink(), 0);
}

TEST_F(Painting, TheDebugOverlaysButtonTakesATap) {
  Build("");
  int clicks = 0;
  DebugGui::Drawing().Connect(*root_, [&](DebugGui& gui) {
    const DebugGui::Line lines[] = {{"100% ready"}};
    gui.TextArea({200, 0, 100, 100}, lines);
    clicks += gui.Button({20, 40, 80, 20}, "Go");
  });
  DrawList list;
  for (int frame = 0; frame < 6; ++frame) {
    // The overlay measures down from the top and fingers up from the bottom, so this lands 50
    // below the top, in the middle of the button's 40 to 60. Two frames have drawn the button
    // before the finger comes.
    if (frame == 2) Input::FingerDown(0, {60, Screen::Height() - 50});
    if (frame == 2) Input::FingerUp(0);
    StepFrames();
    DebugGui::Paint(list);
  }
  // The handler runs in each of the frames, so a tap reported in more than one of them would count
  // twice.
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(list.Batches().empty());
}

}  // namespace
}  // namespace dw::test
