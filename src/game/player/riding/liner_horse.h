#pragma once

#include "engine/render/ribbons.h"
#include "engine/scene/node.h"

namespace dw {

// The rein that the rider pulls in a turn: it stretches the line on its node between two others.
class LinerHorse final : public Component {
 public:
  // Without both ends there is no line.
  void SetTransform(Node* start, Node* end);

 private:
  void OnCreate() override { lineRender = GetNode().Require<LineRenderer>(); }
  // After the clips have posed the hand and the bit.
  void OnLateUpdate() override;

  Ref<LineRenderer> lineRender;
  Ref<Node> startTrans;
  Ref<Node> endTrans;
};

}  // namespace dw
