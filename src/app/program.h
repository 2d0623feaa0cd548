#pragma once

#include <span>

namespace dw {

// The game in its window, from the command line (without the program's name) to the exit status:
// 0, 1 after a failure, or 2 for a bad option.
int RunProgram(std::span<const char* const> arguments);

}  // namespace dw
