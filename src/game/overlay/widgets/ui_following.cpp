#include "game/overlay/widgets/ui_following.h"

#include <algorithm>
#include <optional>

#include "engine/ui/ui.h"
#include "engine/ui/widget.h"
#include "game/core/play_state.h"

namespace dw {
namespace {

// Of the button at a door, in metres.
constexpr float kHeightOnFoot = 1.5f;
constexpr float kHeightOnHorse = 2.3f;

bool IsDoor(ColliderType type) {
  return type >= ColliderType::SceneInOut_Bar && type <= ColliderType::SceneInOut_NoviceVillage;
}

}  // namespace

Vec3 WorldToUi(const Camera& camera, Vec3 point) {
  return {Ui::ToUnits(Vec2(camera.WorldToScreen(point))), 0};
}

void UIFollowing::SetTarget(std::shared_ptr<const ColliderParam> zone, Camera* camera) {
  colliderParam = std::move(zone);
  SetTarget(colliderParam ? colliderParam->followPoint.Get() : nullptr, camera);
}

void UIFollowing::SetTarget(Node* node, Camera* camera) {
  target = node;
  mainCamera = camera;
  UpdatePos();
}

void UIFollowing::UpdatePos() {
  if (!target || !mainCamera) return;
  if (colliderParam && colliderParam->followPoint && IsDoor(colliderParam->collideType)) {
    const PlayState* play = PlayState::GetInstance();
    const float height = play && play->isOnHorse ? kHeightOnHorse : kHeightOnFoot;
    colliderParam->followPoint->SetLocalPosition({0, height, 0});
  }
  GetNode().SetPosition(KeptClear(WorldToUi(*mainCamera, target->Position())));
}

// Each control rules out a box of places for the node, and the nearest place outside all of them
// lies on a line through an edge of one box and on a line through an edge of another, or level
// with the point itself: so only that grid of places needs trying. A point beyond the edge of the
// screen, such as a door beside the player, is first brought in far enough for the whole button.
Vec3 UIFollowing::KeptClear(Vec3 point) {
  std::vector<Rect> ruledOut;
  const Rect own = OwnBox();
  const Rect screen = Ui::ScreenRect();
  const Rect onScreen{screen.low - own.low, screen.high - own.high};
  point =
      Vec3(glm::clamp(Vec2(point), onScreen.low, glm::max(onScreen.low, onScreen.high)), point.z);
  for (const Ref<Node>& control : keepsClearOf) {
    if (!control || !control->IsLive()) continue;
    const Rect box = BoxOf(*control);
    if (box == kNowhere) continue;
    ruledOut.push_back({box.low - clearance - own.high, box.high + clearance - own.low});
  }
  const Vec2 at(point);
  const auto isFree = [&ruledOut](Vec2 place) {
    return std::ranges::none_of(ruledOut, [place](const Rect& box) {
      constexpr float kEdge = 1e-3f;
      return place.x > box.low.x + kEdge && place.x < box.high.x - kEdge &&
             place.y > box.low.y + kEdge && place.y < box.high.y - kEdge;
    });
  };
  if (isFree(at)) return point;

  std::vector<float> xs{at.x, onScreen.low.x, onScreen.high.x};
  std::vector<float> ys{at.y, onScreen.low.y, onScreen.high.y};
  for (const Rect& box : ruledOut) {
    xs.insert(xs.end(), {box.low.x, box.high.x});
    ys.insert(ys.end(), {box.low.y, box.high.y});
  }
  std::optional<Vec2> best;
  bool bestOnScreen = false;
  for (const float x : xs) {
    for (const float y : ys) {
      const Vec2 place(x, y);
      if (!isFree(place)) continue;
      const bool seen = onScreen.Contains(place);
      const bool nearer = best && glm::distance(place, at) < glm::distance(*best, at);
      if (!best || (seen && !bestOnScreen) || (seen == bestOnScreen && nearer)) {
        best = place;
        bestOnScreen = seen;
      }
    }
  }
  return best ? Vec3(*best, point.z) : point;
}

Rect UIFollowing::BoxOf(const Node& control) {
  Rect box = kNowhere;
  for (Component* component : control.Components()) {
    const auto* widget = dynamic_cast<const Widget*>(component);
    if (widget && glm::all(glm::greaterThan(widget->Size(), Vec2(0)))) {
      box = Union(box, widget->WorldRect());
    }
  }
  return box;
}

// Its own widgets and those under it, such as a key's cap, about its node.
Rect UIFollowing::OwnBox() {
  Rect box = kNowhere;
  for (const Node* node : GetNode().Subtree()) {
    if (node->IsActive()) box = Union(box, BoxOf(*node));
  }
  if (box == kNowhere) return {};
  const Vec2 centre(GetNode().Position());
  return {box.low - centre, box.high - centre};
}

}  // namespace dw
