/*
 * Checks a camera's arithmetic and culling without drawing anything. One test carries a point to
 * the screen, back again and along a ray, first in perspective at the size that Screen gives, then
 * orthographically at the size of a render target. The other moves one crate about while it
 * tightens one limit after another.
 */
#include "engine/render/camera.h"

#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "support/support.h"

namespace dw::test {
namespace {

TEST(CameraTest, ScreenPointsCountFromTheBottomLeftWithDepthAlongTheAxis) {
  Screen::SetSize({800, 400});
  auto& camera = Node::Create("Camera").Add<Camera>();
  camera.fieldOfView = 90;
  // At depth 5 the 90 degree view reaches 5 up and 10 across, so 2.5 up and 5 right land halfway:
  // 200 + 100 and 400 + 200. The node's scale of 3 must not show.
  camera.GetNode().SetLocalPose({0, 1, 0}, FromEuler({0, 180, 0}), Vec3(3));

  // Looking along -z, the screen's right is the world's -x.
  EXPECT_TRUE(Near(camera.WorldToScreen({-5, 3.5f, -5}), {600, 300, 5}));
  EXPECT_TRUE(Near(camera.ScreenToWorld({600, 300, 5}), {-5, 3.5f, -5}));
  EXPECT_FLOAT_EQ(camera.WorldToViewport({0, 1, 2}).z, -2);
  EXPECT_FALSE(std::isnan(camera.WorldToScreen({0, 1, 0}).x));
  const Ray ray = camera.ScreenRay({600, 300});
  EXPECT_TRUE(Near(ray.At(glm::distance(ray.origin, {-5, 3.5f, -5})), {-5, 3.5f, -5}));

  camera.orthographic = true;
  camera.orthographicSize = 2;
  // The target's 100 pixels now count, not the screen's: 1 right of a half width of 2 gives 50 +
  // 25.
  camera.target = std::make_shared<RenderTexture>(IVec2(100, 100));
  EXPECT_TRUE(Near(camera.WorldToScreen({-1, 0, -70}), {75, 25, 70}));
  EXPECT_TRUE(Near(camera.ScreenRay({0, 0}).direction, -kForward));
}

TEST(CameraTest, VisibilityFollowsTheViewTheMaskAndBothDistancesWithoutAWindow) {
  auto& camera = Node::Create("Camera").Add<Camera>();
  Node& crate = Node::Create("Crate");
  auto& renderer = crate.Add<MeshRenderer>();
  renderer.mesh = Mesh::Cube();
  crate.SetLayer(3);
  const auto isVisibleAt = [&](Vec3 position) {
    crate.SetPosition(position);
    return renderer.IsVisible();
  };
  EXPECT_TRUE(isVisibleAt({0, 0, 30}));
  EXPECT_FALSE(isVisibleAt({0, 0, -30}));
  EXPECT_FALSE(isVisibleAt({40, 0, 30}));

  camera.layerCullDistances[3] = 20;
  EXPECT_FALSE(isVisibleAt({0, 0, 30}));
  EXPECT_TRUE(isVisibleAt({0, 0, 20}));
  renderer.drawDistance = 10;
  EXPECT_FALSE(isVisibleAt({0, 0, 20}));
  EXPECT_TRUE(isVisibleAt({0, 0, 5}));
  // The crate still stands at 5, where it was just seen, so only the mask can hide it.
  camera.cullingMask = ~LayerMask::Only(3);
  EXPECT_FALSE(renderer.IsVisible());
}

}  // namespace
}  // namespace dw::test
