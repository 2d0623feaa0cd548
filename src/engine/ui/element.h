#pragma once

#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/scene/node.h"

namespace dw {

class Camera;
class Painter;
struct SpriteInfo;

constexpr Rect kEverywhere{Vec2(-kInfinity), Vec2(kInfinity)};
constexpr Rect kNowhere{Vec2(kInfinity), Vec2(-kInfinity)};

// Whose interface something is, which decides when it may be touched.
enum class UiLayer { Window, Canvas, Sheet };

// What a node takes from the elements on it and above it.
struct Placement {
  int depth = 0;
  UiLayer layer = UiLayer::Window;
  Rect clip = kEverywhere;  // in units
  Vec2 clipSoftness{0};
  float alpha = 1;
  Colour tint = kWhite;
  bool inWorld = false;  // rather than on the screen

  // Only the picture is moved, to point * zoom + shift: nodes and touch areas stay put.
  float zoom = 1;
  Vec2 shift{0};
  // Stands in for the sprite of this one node.
  const SpriteInfo* face = nullptr;
};

// A component that has a place in the order of drawing and touching.
class UiElement : public Component {
 public:
  // Adds its part to what its node and all below it take. Called on disabled elements too.
  virtual void Affect(Placement&) const {}
  virtual void Paint(Painter&) {}
};

// dynamic_cast<T*>, with the answer kept for each concrete type: the walks over the whole interface
// that hit tests make, several times a frame, would otherwise spend their time comparing type
// names. Main thread only.
template <class T>
T* CastOnce(Component* component) {
  static_assert(std::is_base_of_v<Component, T>);
  static std::unordered_map<const std::type_info*, bool> isT;
  const auto [known, added] = isT.try_emplace(&typeid(*component));
  if (added) known->second = dynamic_cast<T*>(component) != nullptr;
  return known->second ? static_cast<T*>(component) : nullptr;
}

struct StackedElement {
  UiElement* element;
  Placement placement;
};

// From the bottom to the top: the running elements on the screen, or those at and below one node.
std::vector<StackedElement> StackElements();
std::vector<StackedElement> StackElements(const Node& top);
// The running elements on the screen in the order of the tree, which depth has not yet overruled.
std::vector<StackedElement> ElementsOnScreen();
// Puts such elements in the order of the stack, keeping that of the tree among equal depths.
void SortByDepth(std::vector<StackedElement>& elements);
Placement PlacementOf(const Node& node);

// The upright box around a rectangle of one node, in the world or in another node's space.
Rect BoundsOf(const Rect& local, const Node& node, const Node* space = nullptr);
Rect Union(const Rect& a, const Rect& b);

}  // namespace dw
