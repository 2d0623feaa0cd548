#pragma once

#include <cstdint>
#include <deque>

namespace dw {

// A small generator that gives the same sequence for a seed on every machine.
class Random {
 public:
  explicit Random(uint64_t seed = 0) : state_(seed) {}

  // The source of every draw that affects play. Purely visual draws use a generator of their own,
  // so that a run is the same with and without a window.
  static Random& Shared();

  float Value();                       // [0, 1]
  float Range(float low, float high);  // [low, high]
  int Below(int count);                // [0, count); 0 when there is nothing to choose from
  int Between(int low, int high);      // [low, high]; `low` when high < low
  // The list must not be empty.
  template <class List>
  const auto& OneOf(const List& list) {
    return list[Below(static_cast<int>(list.size()))];
  }

  // Makes the next draws land at these fractions of their ranges, so that a test can pick a branch.
  void Force(std::initializer_list<double> fractions) { forced_.assign(fractions); }

 private:
  double NextFraction();

  uint64_t state_;
  std::deque<double> forced_;
};

}  // namespace dw
