// A fault is an exception that escaped from a callback or a routine. The engine logs it, counts it
// and goes on: a player keeps the game, and a test fails.
#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/base/error.h"

namespace dw {

// Logs one line beginning "FAULT".
void ReportFault(std::string_view where, std::string_view what);
int FaultCount();

// The name of a type as written in the source, for messages.
std::string TypeName(const std::type_info& type);

// Runs `action` and turns what it throws into a fault, a FatalError aside. `where` is a text, or a
// function that makes one only when it is needed.
template <class Where, class Action>
void Guarded(const Where& where, Action&& action) {
  try {
    action();
  } catch (const FatalError&) {
    throw;
  } catch (const std::exception& error) {
    if constexpr (std::is_invocable_v<Where>) {
      ReportFault(where(), error.what());
    } else {
      ReportFault(where, error.what());
    }
  }
}

}  // namespace dw
