/*
 * Counts and logs faults, with an atomic counter so that reports from several threads all count,
 * and makes type names readable.
 */
#include "engine/base/fault.h"

#include <cxxabi.h>

#include <atomic>
#include <cstdlib>
#include <memory>

#include "engine/base/log.h"

namespace dw {
namespace {
std::atomic<int> faultCount = 0;
}  // namespace

void ReportFault(std::string_view where, std::string_view what) {
  ++faultCount;
  LogError("FAULT in {}: {}", where, what);
}

int FaultCount() { return faultCount; }

std::string TypeName(const std::type_info& type) {
  // The demangled text is allocated with malloc, hence std::free; on failure it is null.
  const std::unique_ptr<char, void (*)(void*)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  std::string name = readable ? readable.get() : type.name();
  return name.starts_with("dw::") ? name.substr(4) : name;
}

}  // namespace dw
