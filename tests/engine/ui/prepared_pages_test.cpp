// These draw with a real GL context.
#include "engine/render/graphics.h"
#include "engine/shell/window.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_fixture.h"

namespace dw::test {
namespace {

class PreparedPages : public UiTest {
 protected:
  // Two pixels to the unit, and the knob's page has three texels to the unit.
  Window window_{{.size = {1600, 960}, .offscreen = true}};
};

// The knobs' page is read by nothing else, so the window's preparing is the first to read it: it
// is decoded at the finer of the two knobs' levels, which the index's sizes give before it is read.
TEST_F(PreparedPages, AHiddenWindowsPageIsReadStraightAtTheFinestLevelThatItsSpritesDrawIt) {
  const SpriteInfo& knob = SpriteInfo::Named("joystick-knob");
  ASSERT_TRUE(knob.loadedPage.expired());
  Build(R"({"name": "Window", "active": false, "children": [
             {"components": {"Sprite": {"sprite": "joystick-knob", "size": 32}}},
             {"components": {"Sprite": {"sprite": "joystick-knob", "size": 64}}},
             {"components": {"Sprite": {"sprite": "joystick-knob", "size": 0}}}]})");
  PreparePages(Named("Window"));
  const TexturePtr page = knob.loadedPage.lock();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->LevelsLeftOut(), 1);
  EXPECT_EQ(page->PixelsAt(1).Size(), page->Size() / 2);
  EXPECT_EQ(page->HeldLevel(), 1);
}

}  // namespace
}  // namespace dw::test
