#pragma once

#include "engine/scene/node.h"

namespace dw {

// Lays its node's active children out in reading order: when it starts, and when asked.
class Grid : public Component {
 public:
  void Describe(Fields& fields) override;
  void Reposition();

  Vec2 cellSize{100};
  int columns = 0;       // 0 makes one row, 1 one column
  bool centred = false;  // about the node; otherwise the first child lies on it

 private:
  void OnStart() override { Reposition(); }
};

}  // namespace dw
