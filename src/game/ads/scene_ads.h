// Which of a scene's ad boards are on. Every 0.3 s of unscaled time it lets at most two boards
// show, only those that the camera sees from the front and large enough; a board that is off needs
// a little more of both to come on than one that is on needs to stay. With authored points it moves
// the anchors between those points instead. While the loading screen or a window over the HUD is
// up, while the interstitial shows, or with ads bought off, every board is off.
//
//   {"name": "Google3D_NoviceVillage", "components": {"AdsSetCamera": {}},
//    "children": [{"name": "Board0", "scale": [3, 3, 3], "components": {
//      "ImmersiveAdAnchor": {"adName": "scene_board"}, "ImmersiveWorldClickGuard": {},
//      "WidgetImmersivePointerUiHit": {}}}]}
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace dw {

class Camera;
class ImmersiveAdAnchor;

// A place that an anchor may be moved to, in the placer's space, with the ad's pose there.
struct AdPoint {
  std::string name;
  Vec3 localPosition{0};
  Vec3 localRotation{0};  // Euler degrees
  Vec3 localScale{1};
  float adScale = 1;
  Vec3 adLocalPosition{0};
  Vec3 adLocalEulerAngles{0};

  void Describe(Fields& fields);
};

class AdsSetCamera final : public Component {
 public:
  struct Candidate {
    ImmersiveAdAnchor* anchor = nullptr;
    bool showing = false;
    float area = 0;
  };

  void Describe(Fields& fields) override;

  static AdsSetCamera* Instance() { return s_instance.Get(); }
  static void SetPauseBlocked(bool value);
  static bool PauseBlocked() { return s_pauseBlocked; }

  void SetCamera(Camera* camera);
  void AddIgnoreUi(Node* root);
  void AddIgnoreUi(const std::vector<Ref<Node>>& roots);
  void SetIgnoreUi(const std::vector<Ref<Node>>& roots);
  void ClearIgnoreUi();
  void Refresh();
  void ForceRefresh();
  bool IsSuppressed() const;
  static bool CompareCandidate(const Candidate& a, const Candidate& b);

  // The share of the screen that the anchor's board covers, or nothing when the camera does not
  // see it well enough: from behind, too slanted, a corner behind the camera, or too small.
  std::optional<float> ViewableArea(const ImmersiveAdAnchor& anchor, bool showing) const;
  std::optional<float> ViewableArea(const AdPoint& point, bool showing) const;

  const std::vector<Ref<ImmersiveAdAnchor>>& Anchors() const { return adsAnchors; }

  Ref<Camera> cam;
  std::vector<Ref<Node>> ignoreUi;
  int maxShowing = 2;
  float updateInterval = 0.3f;
  float maxViewAngle = 55;
  float minScreenAreaRatio = 0.015f;
  Vec3 adLocalNormal{0, 0, -1};
  float enterAngleMargin = 5;
  float enterAreaFactor = 1.2f;
  std::vector<AdPoint> points;
  float minSwitchInterval = 1;

 private:
  struct Board {
    Vec3 centre;
    Quat rotation;
    Vec2 halfSize;
  };

  void OnCreate() override;
  void OnEnable() override;
  void OnDestroy() override;
  void OnUpdate() override;

  void Decide();
  void ChooseAmongAnchors();
  void MoveAnchorsBetweenPoints();
  std::optional<float> AreaOf(const Board& board, bool showing) const;
  Board BoardAt(const AdPoint& point) const;
  void MoveTo(ImmersiveAdAnchor& anchor, const AdPoint& point) const;
  static void ReapplyAdPose(ImmersiveAdAnchor& anchor);
  static void Switch(ImmersiveAdAnchor& anchor, bool on);
  void ApplyCameraToAnchors();

  std::vector<Ref<ImmersiveAdAnchor>> adsAnchors;
  std::vector<Ref<Node>> covers;
  std::vector<int> slotPoint;
  std::vector<float> slotMoveTime;
  std::vector<Ref<ImmersiveAdAnchor>> currentAnchors;
  std::vector<Candidate> candidates;
  std::set<const ImmersiveAdAnchor*> selected;
  double nextRefreshTime = 0;

  static inline Ref<AdsSetCamera> s_instance;
  static inline bool s_pauseBlocked = false;
};

}  // namespace dw
