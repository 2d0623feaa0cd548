/*
 * Turns fractions from NextFraction into numbers in a range. Each draw uses up exactly one
 * fraction, even when only one result is possible.
 */
#include "engine/base/random.h"

#include <algorithm>

namespace dw {

Random& Random::Shared() {
  static Random shared;
  return shared;
}

float Random::Value() { return static_cast<float>(NextFraction()); }

float Random::Range(float low, float high) {
  return static_cast<float>(low + (static_cast<double>(high) - low) * NextFraction());
}

int Random::Below(int count) { return Between(0, std::max(count, 1) - 1); }

int Random::Between(int low, int high) {
  // 64 bits hold the span of any two ints.
  const int64_t span = std::max<int64_t>(int64_t{high} - low, 0);
  const auto step = static_cast<int64_t>(NextFraction() * static_cast<double>(span + 1));
  // For 1 to 6, fraction 0.5 gives step 3 and result 4; a forced 1.0 gives step 6, which is cut to
  // 5.
  return static_cast<int>(low + std::min(step, span));
}

double Random::NextFraction() {
  if (!forced_.empty()) {
    const double fraction = forced_.front();
    forced_.pop_front();
    return fraction;
  }
  // SplitMix64.
  uint64_t bits = state_ += 0x9e3779b97f4a7c15;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  bits ^= bits >> 31;
  return static_cast<double>(bits >> 11) * 0x1p-53;
}

}  // namespace dw
