#pragma once

#include "game/core/analytics_events.h"
#include "game/services/service.h"

namespace dw::services {

class AnalyticsService : public Service<AnalyticsService> {
 public:
  // `value` is a count, an id or a level; 1 when there is nothing to count.
  virtual void FlurryTouched(FlurryType id, int value) = 0;
};

inline AnalyticsService& Analytics() { return AnalyticsService::Get(); }

}  // namespace dw::services
