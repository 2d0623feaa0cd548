#include "game/core/device_tier.h"

namespace dw {

SystemPerformance DeviceTier::Measure(int graphicsMegabytes, int systemMegabytes, int screenWidth) {
  const int megabytes = graphicsMegabytes + systemMegabytes;
  if (graphicsMegabytes < 30 || systemMegabytes < 300 || megabytes < 450) return low;
  if (megabytes < 700) return low_middle;
  // A wide screen uses up the last hundred megabytes.
  return megabytes < (screenWidth > 1000 ? 1100 : 1000) ? middle : High;
}

}  // namespace dw
