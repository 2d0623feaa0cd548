/*
 * Draws a gun's five ratings as a radar chart and runs the panel around it, with its upgrade
 * button and upgrade hint. The ratings become a centre point and a ring of corners, the ring
 * becomes an outline of joined quads, and painting scales both to the widget. The panel chooses
 * which level's row to chart and decides when the hint is due. Its update then hides the hint
 * while another window covers the shop, brings it back afterwards and ends it at the next touch or
 * back key.
 */
#include "game/shop/pentagon.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/ui/painter.h"
#include "game/core/mathf_vec.h"
#include "game/data/save/game_data_save.h"
#include "game/data/weapons.h"
#include "game/overlay/ui_common.h"
#include "game/overlay/ui_manage.h"
#include "game/services/ads.h"
#include "game/shop/shop_window.h"

namespace dw {
namespace {

// The windows that lie over the shop and hide the upgrade button: the offer of the day opens over
// it by itself.
bool IsShopCovered() {
  using enum UI_Manage_Message;
  UI_Manage* windows = UI_Manage::GetInstance();
  // Without a window manager nothing can lie over the shop.
  if (!windows) return false;
  return windows->ActiveWindow(UMM_SaleOffer_Show) || windows->ActiveWindow(UMM_Store_Show) ||
         windows->ActiveWindow(UMM_VipWindow_Show);
}

}  // namespace

// Returns the centre at index 0 and then one corner per length, starting straight up and going
// clockwise with y upward. With five lengths the step is 72 degrees, so the second corner lies
// along (0.95, 0.31). It also refills edge, which callers read afterwards.
std::vector<Vec3> TestMeshCreator::GengerateMesh(const std::vector<float>& lengths) {
  std::vector<Vec3> vertices{Vec3(0)};
  const auto n = static_cast<float>(lengths.size());
  for (size_t i = 0; i < lengths.size(); ++i) {
    const float angle = glm::radians(360.f * static_cast<float>(i) / n);
    vertices.push_back(Vec3(std::sin(angle), std::cos(angle), 0) * (lengths[i] * maxLength));
  }
  edge = meshEdge.CreateEdge({vertices.begin() + 1, vertices.end()});
  return vertices;
}

// Makes one quad per side, the last running back to the first point. A quad holds its inner start,
// outer start, inner end and outer end, and the joining below and the drawing in Paint rely on
// that order.
std::vector<EdgeQuad> TestMeshEdge::CreateEdge(const std::vector<Vec3>& points) const {
  constexpr float kShortest = 0.00001f;
  const size_t n = points.size();
  std::vector<EdgeQuad> quads(n);
  for (size_t i = 0; i < n; ++i) {
    const Vec3 s = points[i], e = points[(i + 1) % n];
    // The double cross product is square to the side and points towards the origin whichever way
    // the ring turns. The points must therefore be given around the origin.
    Vec3 side = glm::cross(glm::cross(s, e), e - s);
    // Two corners at the centre, or in line with it, give no direction. Zero then collapses the
    // quad to a line, where normalizing would produce invalid numbers.
    side = glm::length(side) > kShortest ? glm::normalize(side) : Vec3(0);
    const Vec3 h = side * (width / 2);
    quads[i] = {s + h, s - h, e + h, e - h};
  }
  // Each quad's start meets the end of the one before it.
  for (size_t q = 0; q < n && n > 2; ++q) {
    EdgeQuad& quad = quads[q];
    EdgeQuad& previous = quads[(q + n - 1) % n];
    Vec3 joint;
    // Inner lines are joined with inner and outer with outer. Where no joint is found, both quads
    // keep their own corners.
    if (MathfVec::GetLinesJoint(quad[0], quad[2], previous[2], previous[0], joint))
      quad[0] = previous[2] = joint;
    if (MathfVec::GetLinesJoint(quad[1], quad[3], previous[3], previous[1], joint))
      quad[1] = previous[3] = joint;
  }
  return quads;
}

// Takes the ID of a table row, which differs by level, and not just the kind of gun. The order of
// the values fixes the spokes: attack at the top, then magazine, reload, shooting interval and
// range.
std::array<float, 5> GunChartLengths(int gunRowID) {
  const GunOriData& gun = GunLoader::GetGunOriData(gunRowID);
  return {MathfVec::GetPower01(static_cast<float>(gun.gun_atk)),
          MathfVec::GetAMMD01(static_cast<float>(gun.bullet_num)),
          MathfVec::GetReload01(gun.reload_time), MathfVec::GetShootBetweenTime01(gun.shoot_time),
          MathfVec::GetShootRange01(gun.gun_range)};
}

// --- The chart

void UI_Shop_GunPentagon::Describe(Fields& fields) {
  Widget::Describe(fields);
  fields("maxLength", meshCreator.maxLength)("width", meshCreator.meshEdge.width);
  fields("fillColour", fillColour);
  fields("edgeColour", edgeColour)("frameColour", frameColour);
}

void UI_Shop_GunPentagon::GeneratePentagon(const std::vector<float>& lengths) {
  GetNode().SetActiveWithChildren(true);
  // The corners are kept here and the outline in meshCreator.edge. Both come from this one call,
  // so they match.
  vertices_ = meshCreator.GengerateMesh(lengths);
}

void UI_Shop_GunPentagon::DestroyPentagon() {
  // With no corners Paint returns early, so the chart vanishes although its own node stays active.
  vertices_.clear();
  meshCreator.edge.clear();
  for (Node* child : GetNode().Children()) child->SetActiveWithChildren(false);
}

void UI_Shop_GunPentagon::Paint(Painter& painter) {
  // Fewer than three points means the centre and at most one corner, which encloses nothing.
  if (vertices_.size() < 3) return;
  // The chart's own units are fractions of the widget's height, about its middle.
  const Rect area = LocalRect();
  // Height alone sets the scale, so a wide widget does not stretch the chart: a length of 0.4 in a
  // height of 200 reaches 80 units.
  const float scale = area.Size().y;
  const Vec2 middle = area.Centre();
  const auto at = [&](Vec3 point) { return middle + Vec2(point) * scale; };
  const Colour fill = fillColour * Colour(1, 1, 1, FinalAlpha());
  const Colour edge = edgeColour * Colour(1, 1, 1, FinalAlpha());
  const Colour frame = frameColour * Colour(1, 1, 1, FinalAlpha());
  painter.Use({});
  // The centre is not a corner, so five ratings mean six points.
  const size_t n = vertices_.size() - 1;
  for (size_t i = 0; i < n; ++i) {
    const Vec2 centre = at(vertices_[0]);
    // Each triangle is drawn as a quad that repeats the centre. The remainder closes the ring:
    // with five corners, the last one is paired with corner 1 again.
    painter.Quad({centre, at(vertices_[i + 1]), at(vertices_[(i + 1) % n + 1]), centre}, fill);
  }
  // The full chart, faintly, so that each spoke reads against its whole.
  TestMeshCreator whole{meshCreator.maxLength, {meshCreator.meshEdge.width / 2}};
  // All lengths are 1, so the corners sit at the full maxLength. The call also fills whole.edge,
  // so it has to come before the loop.
  const std::vector<Vec3> full = whole.GengerateMesh(std::vector<float>(n, 1));
  // Taking the corners as 0, 2, 3, 1 walks round the quad; their stored order would cross over
  // itself.
  for (const EdgeQuad& quad : whole.edge)
    painter.Quad({at(quad[0]), at(quad[2]), at(quad[3]), at(quad[1])}, frame);
  for (size_t i = 1; i <= n; ++i) {
    const Vec2 spoke = at(full[i]) - at(full[0]);
    // Half a unit to either side makes the spoke one unit thick, whatever the size of the chart.
    const Vec2 side = glm::normalize(Vec2(-spoke.y, spoke.x)) * 0.5f;
    painter.Quad({at(full[0]) - side, at(full[0]) + side, at(full[i]) + side, at(full[i]) - side},
                 frame);
  }
  // Drawn last, so that the gun's own outline lies over the fill and the faint frame.
  for (const EdgeQuad& quad : meshCreator.edge)
    painter.Quad({at(quad[0]), at(quad[2]), at(quad[3]), at(quad[1])}, edge);
}

// --- The panel

void UI_Shop_Pentagon::Describe(Fields& fields) {
  // Without a shop the chart still works, but the button opens nothing and the hint is not raised.
  fields.Optional("uiShop", uiShop);
  fields("uiPentagon", uiPentagon)("buttonUpgrade", buttonUpgrade);
}

void UI_Shop_Pentagon::OnCreate() {
  buttonUpgrade->clicked.Connect(*this, [this] {
    PlayUiSound(AudioName::ui_button_normal);
    if (uiShop) uiShop->ShowUpgradeWindow();
  });
}

void UI_Shop_Pentagon::Show(int gunKindID) {
  gunID = gunKindID;
  GetNode().SetActiveWithChildren(true);
  UpdatePentagon(gunID);
}

void UI_Shop_Pentagon::Hide() {
  // Leaving with the hint on screen counts as having seen it. One that was still waiting is
  // dropped unrecorded, so it can come due again.
  if (IsHintShowing()) CloseHint();
  hintWaits_ = false;
  GetNode().SetActiveWithChildren(false);
}

void UI_Shop_Pentagon::UpdatePentagon(int gunKindID) {
  const GunRealtimeData& record = GunLoader::GetGunRealtimeData(gunKindID);
  const bool upgradable = record.own && record.currentLevel < GunLoader::kMaxLevel;
  // Any owned gun gets the button, even at the highest level; the hint also needs a level left to
  // gain.
  buttonUpgrade->GetNode().SetActiveWithChildren(record.own);
  if (upgradable && uiShop) {
    // A reference, so clearing it below clears the shop's own flag and each request raises the
    // hint once.
    bool& asked = uiShop->ShouldShowUprageWeapon;
    const bool hintDue = GameDataSave::HasPlayedTutorial && !GameDataSave::HasPlayedUpgradWeapon;
    if (hintDue || asked) {
      hintWaits_ = false;
      Overlay().uiTutorial->SetTutorialShow(TutorialStep::UpgradWeapon);
    }
    asked = false;
  }
  // An owned gun is charted at its current level. For one not owned, the kind ID itself serves as
  // the row.
  const int row = record.own ? GunLoader::GetOwnedGunLevelData(gunKindID)->ID : gunKindID;
  const std::array<float, 5> lengths = GunChartLengths(row);
  uiPentagon->GeneratePentagon({lengths.begin(), lengths.end()});
}

bool UI_Shop_Pentagon::IsHintShowing() {
  // The step alone is not enough, since the tutorial's node can be hidden while a step is set.
  return Overlay().uiTutorial->GetCurStep() == TutorialStep::UpgradWeapon &&
         Overlay().uiTutorial->GetNode().IsActive();
}

void UI_Shop_Pentagon::CloseHint() {
  GameDataSave::HasPlayedUpgradWeapon = true;
  Overlay().uiTutorial->SetTutorialShow(TutorialStep::FinishedAll);
}

void UI_Shop_Pentagon::OnUpdate() {
  // Under a window the finger would point at nothing, and the touch that closes that window would
  // use the lesson up: it waits, and comes back when the shop is in view again.
  if (hintWaits_) {
    if (IsShopCovered()) return;
    hintWaits_ = false;
    Overlay().uiTutorial->SetTutorialShow(TutorialStep::UpgradWeapon);
    // Returning here keeps this frame's input from dismissing the hint that has just come back.
    return;
  }
  if (!IsHintShowing()) return;
  if (IsShopCovered()) {
    hintWaits_ = true;
    Overlay().uiTutorial->Hide();
    return;
  }
  const InputState& input = Input::Now();
  // While a full-screen ad is showing, the back key does not count against the hint.
  const bool backKey = Input::BackPressed() && !services::Ads().IsFullInterstitialShowing();
  bool touched = input.WasPressed(Key::MouseLeft) || input.WasPressed(Key::MouseRight);
  // Only a touch that begins in this frame counts, so a finger already resting on the screen does
  // not close the hint.
  for (const Touch& touch : input.Touches()) touched |= touch.phase == TouchPhase::Began;
  if (backKey || touched) CloseHint();
}

}  // namespace dw
