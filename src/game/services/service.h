// A service is a narrow interface through which a lower folder calls a higher one:
//
//   services::Hud().CheckButtonMissionScale();
//
// Each has one real implementation, provided by app/. A test may provide its own.
#pragma once

#include "engine/base/fault.h"

namespace dw::services {

template <class Interface>
class Service {
 public:
  virtual ~Service() {
    if (provided_ == this) provided_ = nullptr;
  }

  // Makes this the implementation that callers reach.
  void Provide() { provided_ = this; }

  static Interface& Get() {
    if (!provided_) throw Error("nothing provides {}", TypeName(typeid(Interface)));
    return static_cast<Interface&>(*provided_);
  }

 private:
  static inline Service* provided_ = nullptr;
};

}  // namespace dw::services
