/*
 * Tracks the newest host, and clears the pointer only when that one dies.
 */
#include "platform/host/host.h"

namespace dw {
namespace {

Host* current = nullptr;

}  // namespace

Host* Host::Current() { return current; }

Host::Host() { current = this; }

Host::~Host() {
  if (current == this) current = nullptr;
}

}  // namespace dw
