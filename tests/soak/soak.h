// What the long runs share: their lengths, which the environment may change, and what is printed
// when one dies, so that the run can be repeated.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace dw::test {

// DUSTWATER_SOAK_<name>, or `fallback` when that is unset.
long SoakKnob(std::string_view name, long fallback);

// While it exists, a sanitizer's report of a crash ends with what `describe` says.
class CrashNote {
 public:
  explicit CrashNote(std::function<std::string()> describe);
  ~CrashNote();
  CrashNote(const CrashNote&) = delete;
  CrashNote& operator=(const CrashNote&) = delete;
};

}  // namespace dw::test
