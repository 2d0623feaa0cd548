#pragma once

#include "game/services/service.h"

namespace dw {
class Node;
}  // namespace dw

namespace dw::services {

// The health bars and damage numbers over characters. A bar goes by the bone that it follows.
class BloodBarService : public Service<BloodBarService> {
 public:
  virtual void SetCurrentBlood(Node* target, int blood, int maxBlood) = 0;
  virtual void SetCurrentBloodEnable(Node* target, bool active) = 0;
  virtual void GenerateEnemySubBlood(int subBlood, Node* target) = 0;
};

inline BloodBarService& BloodBars() { return BloodBarService::Get(); }

}  // namespace dw::services
