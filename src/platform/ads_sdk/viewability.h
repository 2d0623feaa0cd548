// What the ads network can tell of one of its ads as the player sees it: five tests of whether it
// can be seen, and whether a finger can click it. A network that offers them names an inspector
// type for each kind of ad (AdsSdk::FindInspectorType); one is a component on the ad's object.
//
//   const ads::InspectorType* type = sdk.FindInspectorType(ads::kSceneInspectorTypeName);
//   ads::ViewabilityInspector& inspector = type->add(*ad->Object());
//   inspector.PerformViewabilityCheck();
//   if (inspector.AreaCheckResult()->IsViewable) ...
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace dw {

class Node;

namespace ads {

// The full names under which a network offers its inspectors.
inline constexpr char kSceneInspectorTypeName[] = "dw::ads::SceneViewabilityInspector";
inline constexpr char kCanvasInspectorTypeName[] = "dw::ads::CanvasViewabilityInspector";

// The outcome of one test.
struct InspectionResult {
  bool IsViewable = false;
  std::string Status;   // in the network's words, e.g. "Viewable" or "OffScreen"
  std::string Message;  // empty when there is nothing to add
};

struct ClickabilityResult {
  std::string Status;  // "Clickable" when a finger would click the ad now
  std::string Message;
};

// Tests the ad whose object it sits on.
class ViewabilityInspector : public Component {
 public:
  // Runs the five tests and keeps their results. May throw an Error.
  virtual void PerformViewabilityCheck() = 0;
  // May throw an Error.
  virtual ClickabilityResult PerformClickabilityCheck() = 0;

  // Empty until the first check.
  const std::optional<InspectionResult>& VisibilityCheckResult() const { return visibility_; }
  const std::optional<InspectionResult>& AngleCheckResult() const { return angle_; }
  const std::optional<InspectionResult>& AdOnScreenCheckResult() const { return onScreen_; }
  const std::optional<InspectionResult>& AreaCheckResult() const { return area_; }
  const std::optional<InspectionResult>& OcclusionCheckResult() const { return occlusion_; }

 protected:
  std::optional<InspectionResult> visibility_;
  std::optional<InspectionResult> angle_;
  std::optional<InspectionResult> onScreen_;
  std::optional<InspectionResult> area_;
  std::optional<InspectionResult> occlusion_;
};

// A kind of inspector that a network offers.
struct InspectorType {
  std::string fullName;
  std::string name;  // short, for people
  std::function<bool(const Component&)> isInstance;
  std::function<ViewabilityInspector&(Node&)> add;
};

}  // namespace ads
}  // namespace dw
