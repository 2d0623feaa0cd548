#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace dw {

// Money and counters are 32 bits wide, and stop at their limits in place of wrapping round.
constexpr int SaturatedSum(int64_t a, int64_t b) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<int64_t>(a + b, Limits::min(), Limits::max()));
}

constexpr void AddToCounter(int& counter, int64_t amount = 1) {
  counter = SaturatedSum(counter, amount);
}

}  // namespace dw
