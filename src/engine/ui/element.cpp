/*
 * Walks the node tree and works out for each running UiElement the placement it is drawn and
 * touched with. Collect carries a placement down from parent to child, and each node's elements
 * change it in turn. The lists come out in tree order, and SortByDepth then makes the drawing
 * order of them. PlacementOf goes the other way, from one node up to the root, and applies the
 * same steps on the way back down.
 */
#include "engine/ui/element.h"

#include <algorithm>

#include "engine/ui/panel.h"

namespace dw {
namespace {

// Also lists the node's running elements in `stack`, if there is one.
void ApplyElements(const Node& node, Placement& placement, std::vector<StackedElement>* stack) {
  // The face is for one node only, so what came down from the parent is dropped.
  placement.face = nullptr;
  const size_t first = stack ? stack->size() : 0;
  for (Component* component : node.Components()) {
    auto* element = CastOnce<UiElement>(component);
    if (!element) continue;
    element->Affect(placement);
    if (stack && element->IsRunning()) stack->push_back({element, {}});
  }
  // Filled in only after all elements of the node have had their say, so each gets the same final
  // placement wherever it stands among the components.
  for (size_t i = first; stack && i < stack->size(); ++i) (*stack)[i].placement = placement;
}

// The placement is taken by value, so a node's changes reach its children but not its siblings.
void Collect(const Node& node, Placement placement, std::vector<StackedElement>& stack) {
  if (!node.IsLive()) return;
  ApplyElements(node, placement, &stack);
  for (int i = 0; i < node.ChildCount(); ++i) Collect(node.Child(i), placement, stack);
}

// The sibling indices from the top of the scene down, which compare in the order of the tree.
std::vector<int> TreeAddress(const Node* node) {
  std::vector<int> address;
  // The third child of a root with index 0 gives {0, 2}. A parent's address is the beginning of
  // its child's, and so sorts before it.
  for (; node; node = node->Parent()) address.insert(address.begin(), node->SiblingIndex());
  return address;
}

std::vector<const Node*> OutermostPanelNodes() {
  std::vector<const Node*> nodes;
  for (const Panel* panel : Panel::AllRunning()) {
    const Node* node = &panel->GetNode();
    const auto encloses = [&](const Panel* other) {
      return &other->GetNode() != node && node->IsWithin(other->GetNode());
    };
    // A panel inside another is reached by the walk from the outer one and would be listed twice.
    // Two panels on one node count once.
    if (std::ranges::none_of(Panel::AllRunning(), encloses) && !std::ranges::count(nodes, node)) {
      nodes.push_back(node);
    }
  }
  std::ranges::sort(nodes, {}, TreeAddress);
  return nodes;
}

Placement PlacementAbove(const Node& node) {
  return node.Parent() ? PlacementOf(*node.Parent()) : Placement();
}

}  // namespace

std::vector<StackedElement> StackElements() {
  std::vector<StackedElement> stack = ElementsOnScreen();
  SortByDepth(stack);
  return stack;
}

std::vector<StackedElement> StackElements(const Node& top) {
  std::vector<StackedElement> stack;
  Collect(top, PlacementAbove(top), stack);
  SortByDepth(stack);
  return stack;
}

std::vector<StackedElement> ElementsOnScreen() {
  std::vector<StackedElement> elements;
  // Starts from a plain placement, so elements above the outermost panel have no effect here,
  // whereas StackElements(top) does take them in.
  for (const Node* top : OutermostPanelNodes()) Collect(*top, {}, elements);
  std::erase_if(elements, [](const StackedElement& entry) { return entry.placement.inWorld; });
  return elements;
}

void SortByDepth(std::vector<StackedElement>& elements) {
  std::ranges::stable_sort(elements, {}, [](const StackedElement& e) { return e.placement.depth; });
}

Placement PlacementOf(const Node& node) {
  Placement placement = PlacementAbove(node);
  ApplyElements(node, placement, nullptr);
  return placement;
}

Rect BoundsOf(const Rect& local, const Node& node, const Node* space) {
  // Inside out, so that the first corner replaces it entirely.
  Rect bounds = kNowhere;
  // A turned node needs all four corners: a square from -1 to 1 turned by 45 degrees reaches about
  // 1.41 each way.
  for (const float x : {local.low.x, local.high.x}) {
    for (const float y : {local.low.y, local.high.y}) {
      const Vec3 world = node.ToWorld({x, y, 0});
      const Vec2 corner = space ? space->ToLocal(world) : world;
      bounds = Union(bounds, {corner, corner});
    }
  }
  return bounds;
}

Rect Union(const Rect& a, const Rect& b) {
  return {glm::min(a.low, b.low), glm::max(a.high, b.high)};
}

}  // namespace dw
