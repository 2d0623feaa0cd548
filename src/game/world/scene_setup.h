// Components that adjust a scene's objects once, when they are created.
#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace dw {

class HideCtrl final : public Component {
 public:
  void Describe(Fields& fields) override { fields("hideObjects", hideObjects); }

 private:
  void OnCreate() override;

  std::vector<Ref<Node>> hideObjects;
};

// Lays the playing cards out at full size, for the weakest phones' small screens.
class CardForBadPhone final : public Component {
 public:
  void Describe(Fields& fields) override { fields("CardsForBadPhone", CardsForBadPhone); }

 private:
  void OnCreate() override;

  std::vector<Ref<Node>> CardsForBadPhone;
};

}  // namespace dw
