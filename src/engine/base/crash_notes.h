// The last word of a program that crashes, for whoever reads its log afterwards.
#pragma once

#include <filesystem>

namespace dw {

// From now on a crash (an abort, a bad memory access, an illegal instruction or an arithmetic
// fault) leaves a last line in `file`, and the frames that led to it, before the program dies as
// it would have. Called again, it writes to the new file instead.
void NoteCrashesInLog(const std::filesystem::path& file);

}  // namespace dw
