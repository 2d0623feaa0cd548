#pragma once

#include "engine/render/screen.h"
#include "engine/scene/template.h"
#include "engine/ui/ui.h"
#include "support/support.h"

namespace dw::test {

// An interface on a screen of two pixels to the unit, with play frozen. Points are in units.
class UiTest : public testing::Test {
 protected:
  UiTest();

  // `children` is the inside of a JSON list of nodes, which are built under a panel.
  void Build(std::string_view children);
  Node& Named(std::string_view name) const { return *Ref(root_->FindInSubtree(name)); }
  template <class T>
  T& Get(std::string_view name) const {
    return Named(name).Require<T>();
  }

  // Each takes a frame.
  static void Down(Vec2 point, int finger = 0);
  static void Move(Vec2 point, int finger = 0);
  static void Up(int finger = 0);
  static void Tap(Vec2 point);
  // Leaves the finger down.
  static void Drag(Vec2 from, Vec2 to, int frames);

  // From now on these areas' events are noted, as in "A down, A up, A click".
  void Listen(std::initializer_list<std::string> names);
  std::string TakeEvents();

  Ref<Node> root_;

 private:
  std::vector<std::string> events_;
};

}  // namespace dw::test
