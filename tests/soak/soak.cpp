/*
 * Reads soak run lengths from the environment and keeps one process-wide note, which the address
 * sanitizer's death callback prints to stderr.
 */
#include "soak/soak.h"

#include <cstdio>
#include <cstdlib>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#endif

namespace dw::test {
namespace {

std::function<std::string()> crashNote;

[[maybe_unused]] void PrintCrashNote() {
  if (crashNote) std::fprintf(stderr, "\nThe run died %s\n", crashNote().c_str());
}

}  // namespace

long SoakKnob(std::string_view name, long fallback) {
  const char* text = std::getenv(fmt::format("DUSTWATER_SOAK_{}", name).c_str());
  // An empty variable counts as unset, and text that does not start with a number gives 0.
  return text && *text ? std::strtol(text, nullptr, 10) : fallback;
}

CrashNote::CrashNote(std::function<std::string()> describe) {
  crashNote = std::move(describe);
#ifdef __SANITIZE_ADDRESS__
  __sanitizer_set_death_callback(PrintCrashNote);
#endif
}

CrashNote::~CrashNote() {
#ifdef __SANITIZE_ADDRESS__
  // Unhooked before the note is emptied, so that the callback never finds it half cleared.
  __sanitizer_set_death_callback(nullptr);
#endif
  crashNote = nullptr;
}

}  // namespace dw::test
