#pragma once

#include "engine/scene/node.h"

namespace dw {

class MyCtrlPlayer;
class Player;

// The two hits of one stab. Somebody right in front takes both, and in the Bar nobody takes any.
class KnifeWork {
 public:
  // The thrust: at the first one registered, not the nearest, who stands in a narrow cone.
  void MyKnifeHitFront(Vec3 MyPosition);
  // The sweep: at everybody in a wide one.
  void MyKnifeHitRange(Vec3 MyPosition);

  static bool PlayerCanAttackLayer(const Node& object);

 protected:
  explicit KnifeWork(MyCtrlPlayer& ctrl) : ctrl_(ctrl) {}

 private:
  bool IsWithinCone(const Player& body, Vec3 MyPosition, float halfAngle) const;
  void Cut(Player& body, Vec3 MyPosition);

  MyCtrlPlayer& ctrl_;
};

}  // namespace dw
