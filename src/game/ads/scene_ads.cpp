/*
 * Decides which ad anchors below this node are active. OnCreate gathers the anchors, and nothing
 * is decided until a camera is set. From then on each update goes through Decide, which turns the
 * boards off while ads are suppressed and otherwise, at an interval, either ranks the anchors
 * where they stand or moves them between authored points. Both ways measure a board through AreaOf
 * and end in Switch. The pause flag is static, so it outlives any one placer and can be set when
 * there is none.
 */
#include "game/ads/scene_ads.h"

#include <algorithm>

#include "adlib/ad_anchor.h"
#include "adlib/click_guards.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "game/ads/ads_instance.h"
#include "game/device/android_interact.h"
#include "game/overlay/common/loading_screen.h"

namespace dw {
namespace {

// Floor for updateInterval: a setting of 0 still gives at most 20 passes a second.
constexpr float kLeastInterval = 0.05f;
// That is a distance of one millimetre; closer than this, the direction to the camera gives no
// useful angle.
constexpr float kNearestCamera = 1e-6f;  // squared metres
constexpr char kAdObjectPrefix[] = "IMMERSIVEINGAMEDISPLAY";
constexpr char kCoverName[] = "Cover";

void DropEmpty(std::vector<Ref<Node>>& roots) {
  std::erase_if(roots, [](const Ref<Node>& root) { return !root; });
}

ImmersiveWorldClickGuard* GuardOf(ImmersiveAdAnchor& anchor) {
  return anchor.GetNode().Get<ImmersiveWorldClickGuard>();
}

}  // namespace

void AdPoint::Describe(Fields& fields) {
  fields("name", name)("localPosition", localPosition)("localRotation", localRotation)(
      "localScale", localScale)("adScale", adScale)("adLocalPosition", adLocalPosition)(
      "adLocalEulerAngles", adLocalEulerAngles);
}

void AdsSetCamera::Describe(Fields& fields) {
  // The scene's set-up hands it the camera.
  fields.Optional("cam", cam);
  fields("ignoreUi", ignoreUi)("maxShowing", maxShowing)("updateInterval", updateInterval);
  fields("maxViewAngle", maxViewAngle)("minScreenAreaRatio", minScreenAreaRatio)(
      "adLocalNormal", adLocalNormal)("enterAngleMargin", enterAngleMargin)("enterAreaFactor",
                                                                            enterAreaFactor);
  fields("points", points)("minSwitchInterval", minSwitchInterval);
}

// The ignore list is cleared of empty entries before the guards get it. Nodes named as covers
// start inactive, but the placer's own node is passed over even if it bears that name.
void AdsSetCamera::OnCreate() {
  for (ImmersiveAdAnchor* anchor : GetNode().GetAllInSubtree<ImmersiveAdAnchor>()) {
    adsAnchors.emplace_back(anchor);
  }
  DropEmpty(ignoreUi);
  for (const Ref<ImmersiveAdAnchor>& anchor : adsAnchors) {
    if (ImmersiveWorldClickGuard* guard = GuardOf(*anchor)) {
      // The loop runs over a copy, so a change to ignoreUi during the calls cannot upset it.
      for (const Ref<Node>& root : std::vector(ignoreUi)) guard->AddIgnoreUi(root.Get());
    }
  }
  // slotPoint and slotMoveTime are indexed by position in this list, so its order must not change
  // while they hold values.
  currentAnchors = adsAnchors;
  for (Node* node : GetNode().Subtree()) {
    if (node == &GetNode() || node->Name() != kCoverName) continue;
    covers.emplace_back(node);
    node->SetActive(false);
  }
  if (cam) ApplyCameraToAnchors();
}

void AdsSetCamera::OnEnable() {
  s_instance = this;
  // The flag may be left over from an earlier scene. It is kept only while the loading screen is
  // still up.
  if (!UI_Common_Loading::IsLoadingActive) s_pauseBlocked = false;
}

void AdsSetCamera::OnDestroy() {
  // Another placer may have been enabled since; its claim to the instance must survive this one's
  // end.
  if (s_instance.Get() == this) s_instance = nullptr;
  // The ads go before the boards' own children are freed.
  for (const Ref<ImmersiveAdAnchor>& anchor : adsAnchors) {
    if (anchor) anchor->DestroyOwnedAd();
  }
}

void AdsSetCamera::SetPauseBlocked(bool value) {
  LogError("SetPauseBlocked:{}", value ? "True" : "False");
  s_pauseBlocked = value;
  // Applies the flag now instead of at the next update. Without a placer, only the flag changes.
  if (AdsSetCamera* placer = Instance()) placer->ForceRefresh();
}

void AdsSetCamera::SetCamera(Camera* camera) {
  cam = camera;
  // Without a camera the anchors keep the one they had, and Decide returns early, so the boards
  // stay as they are.
  if (!camera) return LogError("AdsSetCamera cam == null");
  ApplyCameraToAnchors();
}

void AdsSetCamera::ApplyCameraToAnchors() {
  for (const Ref<ImmersiveAdAnchor>& anchor : adsAnchors) {
    if (anchor) anchor->measureCamera = cam;
  }
}

void AdsSetCamera::AddIgnoreUi(Node* root) {
  if (!root) return;
  // The list holds a root once, but the guards below are handed it on every call.
  if (std::ranges::none_of(ignoreUi, [root](const Ref<Node>& listed) { return listed == root; })) {
    ignoreUi.emplace_back(root);
  }
  for (const Ref<ImmersiveAdAnchor>& anchor : adsAnchors) {
    if (ImmersiveWorldClickGuard* guard = anchor ? GuardOf(*anchor) : nullptr) {
      guard->AddIgnoreUi(root);
    }
  }
}

void AdsSetCamera::AddIgnoreUi(const std::vector<Ref<Node>>& roots) {
  for (const Ref<Node>& root : roots) AddIgnoreUi(root.Get());
}

// The argument must not be ignoreUi itself, which is emptied before the argument is read.
void AdsSetCamera::SetIgnoreUi(const std::vector<Ref<Node>>& roots) {
  ClearIgnoreUi();
  AddIgnoreUi(roots);
}

void AdsSetCamera::ClearIgnoreUi() {
  ignoreUi.clear();
  for (const Ref<ImmersiveAdAnchor>& anchor : adsAnchors) {
    if (ImmersiveWorldClickGuard* guard = anchor ? GuardOf(*anchor) : nullptr) {
      guard->ignoreUi.clear();
    }
  }
}

void AdsSetCamera::Refresh() {
  for (const Ref<ImmersiveAdAnchor>& anchor : adsAnchors) {
    if (anchor) anchor->Refresh();
  }
}

void AdsSetCamera::ForceRefresh() {
  // Zero lets Decide pass its interval check at once.
  nextRefreshTime = 0;
  if (cam && !currentAnchors.empty()) Decide();
}

bool AdsSetCamera::IsSuppressed() const {
  return s_pauseBlocked || AdsInstance::IsFullInterstitialShowing() || AndroidInteract::GetAdFree();
}

// A showing board goes before one that is off, whatever their sizes: 0.02 showing beats 0.10 off.
// A newcomer therefore gets only a free place, and boards do not keep swapping.
bool AdsSetCamera::CompareCandidate(const Candidate& a, const Candidate& b) {
  if (a.showing != b.showing) return a.showing;
  return a.area > b.area;
}

void AdsSetCamera::OnUpdate() { Decide(); }

void AdsSetCamera::Decide() {
  if (!cam || currentAnchors.empty()) return;
  // Tested ahead of the interval, so that boards go off on the next update rather than up to 0.3 s
  // later.
  if (IsSuppressed()) {
    for (const Ref<ImmersiveAdAnchor>& anchor : currentAnchors) {
      if (anchor) Switch(*anchor, false);
    }
    // Forgetting the points makes the anchors choose afresh afterwards, and the zero time lets
    // that happen on the first update after suppression ends. slotMoveTime is kept, so
    // minSwitchInterval still counts from the last move.
    std::ranges::fill(slotPoint, -1);
    nextRefreshTime = 0;
    return;
  }
  if (Time::Real() < nextRefreshTime) return;
  nextRefreshTime = Time::Real() + std::max(updateInterval, kLeastInterval);
  if (points.empty()) {
    ChooseAmongAnchors();
  } else {
    MoveAnchorsBetweenPoints();
  }
}

// Measures every anchor before switching any, so the ranking sees the state that the last pass
// left. An anchor without a valid ad is no candidate and is turned off with the rest.
void AdsSetCamera::ChooseAmongAnchors() {
  candidates.clear();
  selected.clear();
  for (const Ref<ImmersiveAdAnchor>& anchor : currentAnchors) {
    if (!anchor || !anchor->IsAdValid()) continue;
    const bool showing = anchor->IsShowing();
    if (const std::optional<float> area = ViewableArea(*anchor, showing)) {
      candidates.push_back({anchor.Get(), showing, *area});
    }
  }
  std::ranges::sort(candidates, CompareCandidate);
  for (size_t i = 0; i < candidates.size() && int(i) < maxShowing; ++i) {
    selected.insert(candidates[i].anchor);
  }
  for (const Ref<ImmersiveAdAnchor>& anchor : currentAnchors) {
    if (anchor) Switch(*anchor, selected.contains(anchor.Get()));
  }
}

// slotPoint holds each anchor's index into points, or -1 for none. The first loop keeps or
// releases the anchors that have a point, and the second gives free anchors the largest free
// points, up to maxShowing.
void AdsSetCamera::MoveAnchorsBetweenPoints() {
  const size_t count = currentAnchors.size();
  if (slotPoint.size() != count) {
    slotPoint.assign(count, -1);
    // Far enough in the past that the first move need not wait out minSwitchInterval.
    slotMoveTime.assign(count, -999);
  }
  std::vector<bool> used(points.size(), false);
  int shown = 0;
  for (size_t i = 0; i < count; ++i) {
    ImmersiveAdAnchor* anchor = currentAnchors[i].Get();
    if (!anchor) continue;
    const int standing = slotPoint[i];
    if (standing < 0) {
      Switch(*anchor, false);
      continue;
    }
    if (anchor->IsAdValid() && ViewableArea(points[standing], true)) {
      ReapplyAdPose(*anchor);
      used[standing] = true;
      ++shown;
    } else {
      // The point is left unmarked and so is free for others. An anchor last moved at 10.0 s and
      // released at 12.0 s has waited longer than the default 1 s, so the loop below may place it
      // again in this same pass.
      Switch(*anchor, false);
      slotPoint[i] = -1;
    }
  }
  for (size_t i = 0; i < count && shown < maxShowing; ++i) {
    ImmersiveAdAnchor* anchor = currentAnchors[i].Get();
    if (!anchor || slotPoint[i] >= 0) continue;
    if (Time::Real() - slotMoveTime[i] < minSwitchInterval || !anchor->IsAdValid()) continue;
    int best = -1;
    float bestArea = 0;
    for (size_t p = 0; p < points.size(); ++p) {
      if (used[p]) continue;
      const std::optional<float> area = ViewableArea(points[p], false);
      if (area && *area > bestArea) best = int(p), bestArea = *area;
    }
    // The measurement does not depend on the anchor, so if no point suits this one, none will suit
    // the rest.
    if (best < 0) break;
    // The anchor is placed while still off, so it never comes on at its old point. MoveTo writes
    // the ad's pose only into the anchor's fields; ReapplyAdPose carries it to an ad child that
    // already exists.
    MoveTo(*anchor, points[best]);
    Switch(*anchor, true);
    ReapplyAdPose(*anchor);
    slotPoint[i] = best;
    slotMoveTime[i] = float(Time::Real());
    used[best] = true;
    ++shown;
  }
}

std::optional<float> AdsSetCamera::ViewableArea(const ImmersiveAdAnchor& anchor,
                                                bool showing) const {
  const Node& node = anchor.GetNode();
  // The ad counts as a unit square: a world scale of 3 with adScale 1 gives half sizes of 1.5. The
  // absolute value keeps a mirrored node from giving negative ones.
  const Vec3 scale = glm::abs(node.WorldScale()) * anchor.adScale * 0.5f;
  return AreaOf({.centre = node.ToWorld(anchor.adLocalPosition),
                 .rotation = node.Rotation() * FromEuler(anchor.adLocalEulerAngles),
                 .halfSize = {scale.x, scale.y}},
                showing);
}

std::optional<float> AdsSetCamera::ViewableArea(const AdPoint& point, bool showing) const {
  return AreaOf(BoardAt(point), showing);
}

// Works out where a board would stand without moving an anchor. Keep it in step with MoveTo, or a
// point is judged by a pose that its board does not take.
AdsSetCamera::Board AdsSetCamera::BoardAt(const AdPoint& point) const {
  const Node& placer = GetNode();
  const Quat standing = placer.Rotation() * FromEuler(point.localRotation);
  const Vec3 scale = glm::abs(placer.WorldScale() * point.localScale) * point.adScale * 0.5f;
  return {.centre = placer.ToWorld(point.localPosition) +
                    standing * (point.adLocalPosition * point.localScale),
          .rotation = standing * FromEuler(point.adLocalEulerAngles),
          .halfSize = {scale.x, scale.y}};
}

// Needs cam to be set; Decide checks that before it measures.
std::optional<float> AdsSetCamera::AreaOf(const Board& board, bool showing) const {
  const Vec3 eye = cam->GetNode().Position();
  const Vec3 toCamera = eye - board.centre;
  if (glm::dot(toCamera, toCamera) < kNearestCamera) return std::nullopt;
  // With the defaults, a board that is on may be seen at up to 55 degrees, and one that is off
  // must come within 50.
  const float limit = maxViewAngle - (showing ? 0 : enterAngleMargin);
  if (Angle(board.rotation * adLocalNormal, toCamera) > limit) return std::nullopt;

  const Vec3 right = board.rotation * kRight * board.halfSize.x;
  const Vec3 up = board.rotation * kUp * board.halfSize.y;
  // Each starts at the opposite end of the viewport, so the first corner sets both.
  Vec2 low(1), high(0);
  for (const Vec3& corner : {board.centre - right - up, board.centre + right - up,
                             board.centre - right + up, board.centre + right + up}) {
    const Vec3 seen = cam->WorldToViewport(corner);
    // A point behind the camera has no meaningful place on the screen, so one such corner rules
    // out the board.
    if (seen.z <= 0) return std::nullopt;
    // Clamping counts only what lies on the screen: a board from 0.9 to 1.3 across has a width of
    // 0.1, and one wholly outside shrinks to nothing. The area is that of the upright rectangle
    // around the corners, so a tilted board counts for more than it covers.
    low = glm::min(low, glm::clamp(Vec2(seen), 0.f, 1.f));
    high = glm::max(high, glm::clamp(Vec2(seen), 0.f, 1.f));
  }
  const Vec2 size = high - low;
  if (size.x <= 0 || size.y <= 0) return std::nullopt;
  const float area = size.x * size.y;
  // With the defaults, 0.015 to stay and 0.018 to come on: a board of 0.2 by 0.08, or 0.016, stays
  // on but would not come on.
  const float threshold = minScreenAreaRatio * (showing ? 1 : enterAreaFactor);
  if (area < threshold) return std::nullopt;
  return area;
}

void AdsSetCamera::MoveTo(ImmersiveAdAnchor& anchor, const AdPoint& point) const {
  Node& node = anchor.GetNode();
  node.SetPosition(GetNode().ToWorld(point.localPosition));
  node.SetRotation(GetNode().Rotation() * FromEuler(point.localRotation));
  // Position and rotation are set in world terms, but this is local, so BoardAt's size holds only
  // if no node between the placer and the anchor adds a scale.
  node.SetLocalScale(point.localScale);
  anchor.adScale = point.adScale;
  anchor.adLocalPosition = point.adLocalPosition;
  anchor.adLocalEulerAngles = point.adLocalEulerAngles;
}

void AdsSetCamera::ReapplyAdPose(ImmersiveAdAnchor& anchor) {
  constexpr float kSamePlace = 1e-10f, kSameTurn = 0.999999f;
  const Quat turn = FromEuler(anchor.adLocalEulerAngles);
  for (Node* child : anchor.GetNode().Children()) {
    if (!child->Name().starts_with(kAdObjectPrefix)) continue;
    const Vec3 scale(anchor.adScale);
    const Vec3 scaleGap = child->LocalScale() - scale;
    if (glm::dot(scaleGap, scaleGap) >= kSamePlace) child->SetLocalScale(scale);
    const Vec3 placeGap = child->LocalPosition() - anchor.adLocalPosition;
    if (glm::dot(placeGap, placeGap) >= kSamePlace) child->SetLocalPosition(anchor.adLocalPosition);
    // A quaternion and its negative are the same turn, hence the absolute value. The limit lets
    // about 0.16 degrees pass as equal.
    if (std::abs(glm::dot(child->LocalRotation(), turn)) <= kSameTurn) {
      child->SetLocalRotation(turn);
    }
  }
}

void AdsSetCamera::Switch(ImmersiveAdAnchor& anchor, bool on) {
  if (anchor.GetNode().IsActive() != on) anchor.GetNode().SetActive(on);
}

}  // namespace dw
